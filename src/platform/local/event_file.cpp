#include "platform/local/event_file.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace magpie {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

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
  if (!_stream.is_open() || _size >= _rotationBytes) Open();
  if (!(_stream << line << std::flush)) {
    _stream.close();
    throw std::runtime_error("Cannot write to " + _path.string());
  }
  _size += line.size();
}

void EventFile::Open() {
  _stream.close();
  _size = std::filesystem::is_regular_file(_path) ? std::filesystem::file_size(_path) : 0;
  if (_size >= _rotationBytes) {
    std::filesystem::rename(_path, _path.string() + ".1");
    _size = 0;
  }
  _stream.open(_path, std::ios::app | std::ios::binary);
}

}  // namespace magpie
