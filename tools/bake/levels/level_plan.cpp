/*
 * Reads a world's level file into plans, or only into ids. ForEachLevel opens the file and hands
 * each level to a callback; ReadPlan builds on ReadId and adds the parts, whose words ReadWishes
 * expands into one wish per target. Each level is read within a check of its own and joins the
 * result only once it is complete, so a bad one does not take the others with it.
 */
#include "bake/levels/level_plan.h"

#include <fmt/ranges.h>

#include "bake/pipeline/job.h"
#include "bake/pipeline/words.h"
#include "bake/worlds/reading/source_element.h"
#include "foundation/constants/level_type.h"
#include "foundation/utils/level_extension.h"

namespace magpie::bake {
namespace {

// By LevelType.
constexpr std::array<std::string_view, 10> TYPE_NAMES{
    "story", "match", "coin", "black-white", "daily", "weekly", "balloon", "kitten", "crime", "gemstone"};
constexpr int HIGHEST_MAP = 9999;
constexpr int HIGHEST_VARIANT = 99;
// An id on the map has three digits to tell the copies apart.
constexpr float MOST_OF_A_KIND = 999;

std::vector<LevelPlan::Wish> ReadWishes(const SourceElement& element, const ObjectKinds& kinds, int world) {
  std::vector<LevelPlan::Wish> wishes;
  for (const std::string& word : Split(element.Content())) {
    // The first mark decides how the rest is read: "*3" asks for three targets, "@" and a name for
    // one at that spot. With no mark, `rest` is empty and the word asks for one target anywhere.
    const size_t mark = std::min(word.find_first_of("*@"), word.size());
    const ObjectKind& kind = kinds.Find(word.substr(0, mark), world);
    const std::string_view rest = std::string_view(word).substr(mark);
    const float count = rest.starts_with('*') ? ParseNumber(rest.substr(1)) : 1;
    if (count < 1 || count > MOST_OF_A_KIND)
      element.Fail("{}: the number must be from 1 to {}", word, MOST_OF_A_KIND);
    // Copies the wish `count` times, so the number of wishes is the number of targets.
    wishes.insert(wishes.end(), static_cast<size_t>(count),
                  {&kind, std::string(rest.starts_with('@') ? rest.substr(1) : "")});
  }
  if (wishes.empty()) element.Fail("hides nothing");
  return wishes;
}

LevelId ReadId(SourceElement& level) {
  const auto* type = std::ranges::find(TYPE_NAMES, level.Required(level.Text("type"), "type"));
  if (type == TYPE_NAMES.end()) level.Fail("the type must be one of {}", fmt::join(TYPE_NAMES, ", "));
  LevelId id;
  // The position in TYPE_NAMES is the type's number: "coin" is 2. Reordering the names would
  // change what the level files mean.
  id.type = static_cast<int>(type - TYPE_NAMES.begin());
  id.map = level.Required(level.Integer("map", 1, HIGHEST_MAP), "map");
  id.variant = level.Integer("variant", 0, HIGHEST_VARIANT).value_or(0);
  if (!id.HasAreas()) id.onlyArea = level.Integer("area", 0, AREA_COUNT - 1);
  return id;
}

LevelPlan ReadPlan(SourceElement& level, const ObjectKinds& kinds, int world) {
  LevelPlan plan{ReadId(level)};
  plan.where = level.Where();
  plan.seed = level.Text("seed").value_or("");
  // An area's own `hard` goes before the level's, and the level's before the default of 2.
  const float hardness = level.Positive("hard").value_or(LevelPlan::Part().hardness);

  // A layout without areas gets a single part, which takes its wishes from the level element
  // itself. `onlyArea` may be empty, and the part then covers all four areas.
  if (!plan.HasAreas()) {
    plan.parts.push_back({plan.onlyArea, hardness, ReadWishes(level, kinds, world), plan.where});
  } else {
    for (SourceElement& area : level.Children()) {
      const int index = static_cast<int>(plan.parts.size());
      // The areas must be written in order from 0, so that a part's place in the list is also its
      // area. A missing index fails here too, as an empty optional equals no number.
      if (area.Integer("index", 0, AREA_COUNT - 1) != index) area.Fail("must have index=\"{}\"", index);
      plan.parts.push_back({index, area.Positive("hard").value_or(hardness),
                            Blaming(area.Where(), [&] { return ReadWishes(area, kinds, world); }),
                            area.Where()});
      area.Finish();
    }
    if (plan.parts.size() != AREA_COUNT) level.Fail("needs {} <area>s", AREA_COUNT);
  }
  level.Finish();
  return plan;
}

void ForEachLevel(Job& job, int world, const std::function<void(SourceElement&)>& read) {
  const std::string path = fmt::format("levels/{}.xml", world);
  // The outer check covers reading and parsing the file, the inner one a single level.
  job.Check(path, [&] {
    const XmlFile file(path, job.Read(path));
    for (SourceElement& level : SourceElement(file, file.Root()).Children())
      job.Check(level.Where(), [&] { read(level); });
  });
}

}  // namespace

std::string LevelId::Name() const {
  // Variant 0 is left out of the name, so "story:1" and "story:1:0" are not two names for one
  // level.
  return fmt::format("{}:{}{}", TYPE_NAMES.at(type), map, variant == 0 ? "" : fmt::format(":{}", variant));
}

std::string LevelId::LayoutKey() const {
  return LevelExtension::GetLevelScriptableKey(type, map, variant);
}

bool LevelId::HasAreas() const {
  return type == LevelType::CLASSIC || type == LevelType::EVENT_ZEREVE;
}

std::vector<LevelPlan> ReadLevelPlans(Job& job, const ObjectKinds& kinds, int world) {
  std::vector<LevelPlan> plans;
  ForEachLevel(job, world, [&](SourceElement& level) { plans.push_back(ReadPlan(level, kinds, world)); });
  return plans;
}

std::vector<LevelId> ReadLevelIds(Job& job, int world) {
  std::vector<LevelId> ids;
  // Looks at neither wishes nor areas, so a level whose contents would fail in ReadPlan still
  // yields its id here.
  ForEachLevel(job, world, [&](SourceElement& level) { ids.push_back(ReadId(level)); });
  return ids;
}

}  // namespace magpie::bake
