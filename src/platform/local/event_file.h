// A file of JSON lines that the local reporting services append to:
//
//   {"event":"name","params":{...}}
//   {"property":"name","value":"..."}
//
// When it has reached its size it replaces "<name>.1" and starts afresh, so two files are all it ever takes.
// Each line is handed to the system at once. Throws std::runtime_error when a line cannot be written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ports/analytics.h"

namespace magpie {

class EventFile {
public:
  static constexpr std::uintmax_t ROTATION_BYTES = 2 << 20;

  explicit EventFile(std::filesystem::path path, std::uintmax_t rotationBytes = ROTATION_BYTES)
      : _path(std::move(path)), _rotationBytes(rotationBytes) {}

  void AddEvent(std::string_view name, std::span<const Analytics::Parameter> parameters);
  void AddProperty(std::string_view name, std::string_view value);

private:
  void Append(std::string_view line);
  void Open();

  std::filesystem::path _path;
  std::uintmax_t _rotationBytes;
  std::ofstream _stream;
  std::uintmax_t _size = 0;
};

}  // namespace magpie
