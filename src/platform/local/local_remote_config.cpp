/*
 * Holds remote values as text in three maps and turns them into numbers or flags when they are
 * read. Fetch fills _fetched from the file, Activate copies it to _active, and Find looks in
 * _active before _defaults. Fetched values therefore stay unseen until Activate.
 */
#include "platform/local/local_remote_config.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/core/try_parse.h"
#include "engine/core/wait.h"
#include "engine/ports/clock.h"
#include "engine/ports/port.h"

namespace magpie {
namespace {

// What is nested stands as the name of its kind, so that only the getter of that one key fails.
std::string AsText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // A plain 30 becomes "30" and true becomes "true", while [1, 2] becomes "array", which GetLong
  // rejects.
  return value.is_structured() ? value.type_name() : value.dump();
}

[[noreturn]] void Reject(std::string_view key, std::string_view kind) {
  throw std::runtime_error(fmt::format("The remote value {} is not {}", key, kind));
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const Defaults& defaults) {
  _defaults.clear();
  for (const auto& [key, value] : defaults) {
    // A bool is written as "true" or "false", which GetBool reads back.
    _defaults[key] = std::visit([](auto plain) { return fmt::format("{}", plain); }, value);
  }
}

Task<> LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiry) {
  co_await DelayFrame(1);
  const DateTime now = Port<Clock>().Now();
  // The distance is taken without its sign, so a clock set back does not hold up fetching: with an
  // expiry of one hour, going from 12:00 back to 9:00 counts as three hours and reads the file
  // again.
  if (_fetchTime && std::chrono::abs(now - *_fetchTime) < cacheExpiry) co_return;
  // If this throws, _fetchTime and the earlier values stay as they were, so a failed read does not
  // count as a fetch.
  _fetched = ReadFile();
  _fetchTime = now;
}

Task<> LocalRemoteConfig::Activate() {
  _active = _fetched;
  return {};
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
  const std::string* text = Find(key);
  if (!text) return 0;
  const auto value = TryParse<std::int64_t>(*text);
  // A key found nowhere gives 0, but text that is no whole number throws, even when a default
  // exists.
  if (!value) Reject(key, "a whole number");
  return *value;
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
  const std::string* text = Find(key);
  if (!text || *text == "false" || *text == "0") return false;
  if (*text == "true" || *text == "1") return true;
  Reject(key, "true or false");
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? *text : "";
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadFile() const {
  if (!std::filesystem::exists(_path)) return {};
  // Parsing is told not to throw: malformed text gives a discarded value, which is no object and
  // fails the next check.
  const auto json = nlohmann::json::parse(ReadWholeFile(_path), nullptr, false);
  if (!json.is_object()) throw std::runtime_error(_path.string() + " is not a JSON object");
  Values values;
  for (const auto& item : json.items()) values[item.key()] = AsText(item.value());
  return values;
}

const std::string* LocalRemoteConfig::Find(std::string_view key) const {
  for (const Values* values : {&_active, &_defaults}) {
    if (const auto found = values->find(key); found != values->end()) return &found->second;
  }
  return nullptr;
}

}  // namespace magpie
