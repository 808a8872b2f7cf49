/*
 * Turns a snapshot, a performance report or an error message into one line of JSON. Keys come out
 * in the order written here, since ordered_json keeps insertion order. The Describe overloads
 * convert the nested parts, two templates extend them to optional values and lists, and OneLine
 * writes the result.
 */
#include "playtest/reports.h"

#include <nlohmann/json.hpp>

namespace magpie::playtest {
namespace {

using Json = nlohmann::ordered_json;

// A typed text or a bad command may hold bytes that are no UTF-8.
std::string OneLine(const Json& json) {
  // An indent of -1 adds no line breaks, and one inside a string is written as an escape. The
  // default error handler would throw on a bad byte; replace writes U+FFFD instead.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Lets the templates below take strings too. They find only overloads declared ahead of them, so
// one for a new type belongs above them.
Json Describe(const std::string& text) {
  return text;
}

Json Describe(const Snapshot::Level& level) {
  return {{"state", level.state},
          {"type", level.type},
          {"id", level.id},
          {"remaining", level.remaining},
          {"total", level.total}};
}

Json Describe(const Snapshot::Camera& camera) {
  return {{"x", camera.position.x}, {"y", camera.position.y}, {"zoom", camera.zoom}};
}

Json Describe(const Snapshot::Wallet& wallet) {
  return {{"coin", wallet.coin},
          {"energy", wallet.energy},
          {"find", wallet.find},
          {"compass", wallet.compass},
          {"magnet", wallet.magnet}};
}

Json Describe(const Snapshot::Button& button) {
  return {{"name", button.name}, {"x", std::lround(button.point.x)}, {"y", std::lround(button.point.y)}};
}

// Position and size are rounded separately: x 10.4 and w 20.4 give 10 and 20, though the right
// edge at 30.8 would round to 31.
Json Describe(const Snapshot::Text& text) {
  return {{"text", text.text},
          {"fits", text.fits},
          {"x", std::lround(text.box.min.x)},
          {"y", std::lround(text.box.min.y)},
          {"w", std::lround(text.box.Width())},
          {"h", std::lround(text.box.Height())}};
}

Json Describe(const Snapshot::Target& target) {
  return {{"idOnMap", target.idOnMap},
          {"x", std::lround(target.point.x)},
          {"y", std::lround(target.point.y)},
          {"selectable", target.selectable},
          {"clear", target.clear}};
}

template <class T>
Json Describe(const std::optional<T>& value) {
  // An empty optional becomes null, so its key is still written.
  return value ? Describe(*value) : Json();
}

template <class T>
Json Describe(const std::vector<T>& values) {
  // Starting from an array makes an empty list [] and not null.
  Json list = Json::array();
  for (const T& value : values) list.push_back(Describe(value));
  return list;
}

}  // namespace

std::string ToJson(const Snapshot& snapshot) {
  return OneLine({
      {"frame", snapshot.frame},
      {"screen", Describe(snapshot.screen)},
      {"dialogs", Describe(snapshot.dialogs)},
      {"overlays", Describe(snapshot.overlays)},
      {"advert", Describe(snapshot.advert)},
      {"banner", snapshot.banner},
      {"errors", snapshot.errors},
      {"nodes", snapshot.nodes},
      {"tasks", snapshot.tasks},
      {"level", Describe(snapshot.level)},
      {"camera", Describe(snapshot.camera)},
      {"wallet", Describe(snapshot.wallet)},
      {"buttons", Describe(snapshot.buttons)},
      {"texts", Describe(snapshot.texts)},
      {"targets", Describe(snapshot.targets)},
  });
}

std::string ToJson(const PerfReport& report) {
  return OneLine({
      {"frames", report.frames},
      {"gameMs", {{"p50", report.median}, {"p99", report.percentile99}, {"max", report.longest}}},
      {"drawCalls", report.drawCalls},
      {"allocations", report.allocations},
  });
}

std::string ErrorJson(std::string_view message) {
  return OneLine({{"error", message}});
}

}  // namespace magpie::playtest
