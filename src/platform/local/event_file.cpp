/*
 * Turns events and properties into JSON lines and appends them to one file that is opened on
 * demand. AddEvent and AddProperty build a line, and Append opens or rotates the file when needed
 * and writes the line whole. The state they share is _descriptor, negative while nothing is open,
 * and _size, which Append compares with the limit before each line.
 */
#include "platform/local/event_file.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace magpie {
namespace {

using Json = nlohmann::ordered_json;

// Line breaks inside a string are escaped, so a record stays on one line. Invalid UTF-8 is
// replaced instead of making dump throw.
std::string Line(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// True for printable ASCII without quotes or backslashes, and for empty text: such text can stand
// between JSON quotes as it is.
bool NeedsNoEscapes(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

void EventFile::AddEvent(std::string_view name, std::span<const Analytics::Parameter> parameters) {
  Json params = Json::object();
  for (const Analytics::Parameter& parameter : parameters) {
    params[std::string(parameter.Name)] =
        std::visit([](const auto& value) { return Json(value); }, parameter.Value);
  }
  Append(Line({{"event", name}, {"params", std::move(params)}}));
}

void EventFile::AddProperty(std::string_view name, std::string_view value) {
  if (!NeedsNoEscapes(name) || !NeedsNoEscapes(value)) {
    Append(Line({{"property", name}, {"value", value}}));
    return;
  }
  // Properties come by the dozen in frames where nothing else happens, and this way allocates nothing.
  fmt::memory_buffer line;
  fmt::format_to(fmt::appender(line), "{{\"property\":\"{}\",\"value\":\"{}\"}}\n", name, value);
  Append({line.data(), line.size()});
}

void EventFile::Append(std::string_view line) {
  // The size is checked before the line is added, so the last line may pass the limit: with a
  // limit of 100 and a size of 99, a line of 50 still goes in, and the next one rotates. A refused
  // name leaves the descriptor negative, so each line tries to open it again.
  if (_descriptor < 0 || _size >= _rotationBytes) Open();
  if (_descriptor < 0) return;
  for (std::size_t done = 0; done < line.size();) {
    // A write may take only part of the line, so the loop goes on from what is done.
    const ssize_t count = write(_descriptor, line.data() + done, line.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // _size does not count a line that was partly written. Once closed, the file is opened again
      // by the next line, which takes the real size from the system.
      Close();
      throw std::runtime_error("Cannot write to " + _path.string());
    }
    done += static_cast<std::size_t>(count);
  }
  _size += line.size();
}

void EventFile::Open() {
  if (!OpenAsIs()) return;
  if (_size >= _rotationBytes) {
    Close();
    // This replaces an older ".1". A failure throws filesystem_error, which is a
    // std::runtime_error too.
    std::filesystem::rename(_path, _path.string() + ".1");
    OpenAsIs();
  }
}

bool EventFile::OpenAsIs() {
  Close();
  // A pipe would hold the open up until something reads it, and a device might as well.
  _descriptor = open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (_descriptor < 0) {
    const int error = errno;
    // A folder, a pipe that nothing reads, or a link that leads round in a circle or into a missing folder.
    if (error == EISDIR || error == ENXIO || error == ELOOP || error == ENOENT) {
      Refuse();
      return false;
    }
    throw std::runtime_error(fmt::format("Cannot write to {}: {}", _path.string(),
                                         std::error_code(error, std::generic_category()).message()));
  }
  struct stat status{};
  // A device, or a pipe that has a reader, opens without an error, so the kind of file is checked
  // as well.
  if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    Refuse();
    return false;
  }
  _size = static_cast<std::uintmax_t>(status.st_size);
  _isRefused = false;
  return true;
}

void EventFile::Close() {
  if (_descriptor >= 0) close(_descriptor);
  _descriptor = -1;
}

void EventFile::Refuse() {
  Close();
  // Only the first refusal in a row is logged; OpenAsIs clears the flag once a real file opens.
  if (!std::exchange(_isRefused, true)) {
    Log::Warning(
        fmt::format("Cannot write to {} (it is not a file); its events are dropped", _path.string()));
  }
}

}  // namespace magpie
