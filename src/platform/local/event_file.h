// A file of JSON lines that the local reporting services append to:
//
//   {"event":"name","params":{...}}
//   {"property":"name","value":"..."}
//
// When it has reached its size it replaces "<name>.1" and starts afresh, so two files are all it ever takes.
// Each line is handed to the system at once. Throws std::runtime_error when a line cannot be written. While
// the name is taken by something other than a file, such as a folder, a pipe or a device, the lines are
// dropped, with one line in the log.
#pragma once

#include <cstdint>
#include <filesystem>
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
  EventFile(const EventFile&) = delete;
  EventFile& operator=(const EventFile&) = delete;
  ~EventFile() { Close(); }

  void AddEvent(std::string_view name, std::span<const Analytics::Parameter> parameters);
  void AddProperty(std::string_view name, std::string_view value);

private:
  void Append(std::string_view line);
  void Open();
  // False, and the file closed, when the name is not that of a file.
  bool OpenAsIs();
  void Close();
  void Refuse();

  std::filesystem::path _path;
  std::uintmax_t _rotationBytes;
  int _descriptor = -1;
  std::uintmax_t _size = 0;
  // Since the last file that could be opened, the name has been no file. It is logged when this begins.
  bool _isRefused = false;
};

}  // namespace magpie
