// A game test that reads what the local analytics and attribution have written.
#pragma once

#include <map>

#include <gmock/gmock.h>

#include "support/game_fixture.h"
#include "support/text_files.h"

namespace magpie {

class ServicesFixture : public GameFixture {
protected:
  using Lines = std::vector<std::string>;

  // The lines added since the last call.
  Lines NewAnalytics() { return NewLines("analytics.jsonl"); }
  Lines NewAttribution() { return NewLines("attribution.jsonl"); }

  // An event's line; the parameters are the inside of its JSON object.
  static std::string EventLine(const std::string& name, const std::string& parameters) {
    return R"({"event":")" + name + R"(","params":{)" + parameters + "}}";
  }
  // Matches any line of that event.
  static auto IsEvent(const std::string& name) { return testing::StartsWith(R"({"event":")" + name + '"'); }

private:
  Lines NewLines(const std::string& file) {
    Lines lines = ReadLines(dataFolder.Path() / file);
    const size_t seen = std::exchange(_linesSeen[file], lines.size());
    return {lines.begin() + seen, lines.end()};
  }

  std::map<std::string, size_t> _linesSeen;
};

}  // namespace magpie
