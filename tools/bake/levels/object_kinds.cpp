/*
 * Turns the rows of the object tables into kinds that have a picture, a scale and checked limits.
 * Each row is read inside its own job check, so a bad one drops out alone, and the rest are sorted
 * by id, an order on which the lookup by name depends. A kind only points to its picture, so the
 * picture library has to outlive the kinds.
 */
#include "bake/levels/object_kinds.h"

#include "bake/pipeline/job.h"
#include "bake/pipeline/words.h"
#include "bake/worlds/picture_library.h"
#include "engine/assets/csv.h"

namespace magpie::bake {
namespace {

constexpr float LOWEST_ID = 10000;
constexpr float HIGHEST_ID = 99999;
constexpr float SMALLEST_SIZE = 0.6f;
constexpr float LARGEST_SIZE = 2.5f;

// The first word names the picture and the others set its colours, each split at its first equals
// sign. The list must not be empty; ReadKind falls back on the kind's name.
const Picture& LoadPicture(PictureLibrary& pictures, const std::vector<std::string>& words) {
  SvgParameters parameters;
  for (const std::string& word : std::span(words).subspan(1)) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" is not name=colour", word));
    parameters[word.substr(0, equals)] = word.substr(equals + 1);
  }
  const std::array folders{std::string(PictureLibrary::OBJECT_FOLDER)};
  return pictures.Load(pictures.Locate(words.front(), folders), parameters);
}

ObjectKind ReadKind(PictureLibrary& pictures, const Csv& table, const Csv::Row& row) {
  const auto cell = [&](std::string_view column) { return row.cells[table.Column(column)]; };
  ObjectKind kind;
  const float id = ParseNumber(cell("id"));
  if (id < LOWEST_ID || id > HIGHEST_ID) throw std::runtime_error("an id has five digits");
  // A float holds whole numbers of five digits exactly, so the cast does not shift an id.
  kind.id = static_cast<int>(id);
  kind.name = cell("name");
  const std::vector<std::string> picture = Split(cell("picture"));
  kind.picture = &LoadPicture(pictures, picture.empty() ? std::vector{kind.name} : picture);
  const float size = ParseNumber(cell("size"));
  if (size < SMALLEST_SIZE || size > LARGEST_SIZE) {
    throw std::runtime_error(fmt::format("the size must be from {} to {}", SMALLEST_SIZE, LARGEST_SIZE));
  }
  // The size in the table is the longest side: a picture 128 units long with size 1.6 gets the
  // scale 0.0125.
  kind.scale = size / kind.picture->LongestSide();
  kind.tags = Split(cell("tags"));
  if (kind.tags.empty()) throw std::runtime_error("it needs tags, or it can hide nowhere");
  kind.idle = cell("idle");

  for (const std::string& source : kind.picture->Shows()) kind.lookalikes.insert(PictureName(source));
  // Both sources of names pass through PictureName, so that they can be compared with each other.
  for (const std::string& name : Split(cell("like"))) kind.lookalikes.insert(PictureName(name));
  return kind;
}

}  // namespace

Vec2 ObjectKind::TapSize() const {
  constexpr float SMALLEST = 1.1f;
  constexpr float SLACK = 0.2f;
  return Max(Size() + SLACK, Vec2(SMALLEST));
}

Affine ObjectKind::Placement() const {
  // The offset is scaled too because it applies after the scaling; the picture's centre then lands
  // on the origin.
  return Affine::From(-picture->Bounds().Center() * scale, 0, Vec2(scale));
}

Rect ObjectKind::Shadow() const {
  return std::ranges::count(tags, "sky") > 0 ? Rect() : Placement().Bounds(picture->Shadow());
}

ObjectKinds::ObjectKinds(Job& job, PictureLibrary& pictures) {
  for (const std::string& file : job.List("objects", ".csv")) {
    Csv table;
    // If parsing fails, the table stays empty and the loop below has nothing to do.
    job.Check(file, [&] { table = Csv::Parse(job.Read(file)); });
    for (const Csv::Row& row : table.rows) {
      const std::string where = fmt::format("{}:{}", file, row.line);
      job.Check(where, [&] {
        ObjectKind kind = ReadKind(pictures, table, row);
        kind.file = file;
        kind.where = where;
        // Ids are unique across all tables, names only within one file. A world can therefore have
        // its own kind under a shared name.
        const auto twin = std::ranges::find_if(_kinds, [&](const ObjectKind& other) {
          return other.id == kind.id || (other.name == kind.name && other.file == file);
        });
        if (twin != _kinds.end()) throw BakeError(where, "{} has the same id or name", twin->where);
        _kinds.push_back(std::move(kind));
      });
    }
  }
  // Find needs this order: without a kind in the world's own file, the last match wins, which is
  // the one with the highest id.
  std::ranges::sort(_kinds, {}, &ObjectKind::id);
}

const ObjectKind& ObjectKinds::Find(const std::string& name, int world) const {
  const std::string ownFile = fmt::format("objects/{}.csv", world);
  const ObjectKind* found = nullptr;
  for (const ObjectKind& kind : _kinds) {
    if (kind.name != name && fmt::to_string(kind.id) != name) continue;
    if (kind.file == ownFile) return kind;
    // The kinds that all worlds share have the highest ids.
    found = &kind;
  }
  if (!found) throw std::runtime_error(fmt::format("no table in objects/ has the kind \"{}\"", name));
  return *found;
}

}  // namespace magpie::bake
