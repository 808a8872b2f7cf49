// Collects the log's lines, instead of printing them, for as long as it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace magpie {

class LogCapture {
public:
  // Of every level, oldest first.
  const std::vector<std::string>& Lines() const { return _lines; }
  // Those of the error and the exception log.
  const std::vector<std::string>& Errors() const { return _errors; }

  // The number of lines that contain the text.
  int Count(std::string_view text) const {
    return std::ranges::count_if(_lines,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  void Add(LogLevel level, std::string_view line) {
    _lines.emplace_back(line);
    if (level >= LogLevel::Error) _errors.emplace_back(line);
  }

  void Print() const {
    for (const std::string& line : _lines) Log::WriteToStandardError(LogLevel::Info, line);
  }

  void Clear() {
    _lines.clear();
    _errors.clear();
  }

private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  Log::Redirect _redirect{[this](LogLevel level, std::string_view line) { Add(level, line); }};
};

}  // namespace magpie
