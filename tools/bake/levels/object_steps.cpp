/*
 * Registers the steps for the object atlas, the templates and the level table. The atlas and
 * template steps each read the object tables for themselves and meet only through names: a kind's
 * id names its sprite in the one and is written into the sprite reference in the other. Change
 * both together.
 */
#include "bake/levels/object_steps.h"

#include "bake/atlases/atlas_writer.h"
#include "bake/levels/level_table.h"
#include "bake/levels/object_kinds.h"
#include "bake/pipeline/files.h"
#include "bake/pipeline/pipeline.h"
#include "bake/templates/asset_index.h"
#include "bake/templates/template_expander.h"
#include "bake/templates/template_step.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/world_reader.h"
#include "bake/worlds/scenery/scenery_writer.h"
#include "foundation/utils/level_extension.h"

namespace magpie::bake {
namespace {

constexpr std::string_view ATLAS = "atlas_object";

// Centred, and with a clear rim that lets the filter soften an edge along the picture's bounds.
AtlasSprite Draw(std::string name, const Picture& picture, float scale) {
  constexpr float RIM = 2;
  const float density = scale * SHARPEST_PIXELS_PER_UNIT;
  // At a density of 0.75, a picture of 101 by 60 units needs 79.75 by 49 pixels with the rim on
  // both sides, and gets 80 by 49.
  const Vec2 exact = picture.Bounds().Size() * density + 2 * RIM;
  const Vec2 pixels(std::ceil(exact.x), std::ceil(exact.y));
  // Dividing the rounded pixels by the density widens the rectangle to match, so rounding up adds
  // rim and does not stretch the picture.
  const Rect rect = Rect::FromCenter(picture.Bounds().Center(), pixels / density);
  return {.name = std::move(name),
          .bitmap = picture.Render(rect, static_cast<int>(pixels.x), static_cast<int>(pixels.y)),
          .pixelsPerUnit = SHARPEST_PIXELS_PER_UNIT};
}

void BakeAtlas(Job& job) {
  PictureLibrary pictures(job);
  const ObjectKinds kinds(job, pictures);
  // Sized beforehand so that each call fills only its own slot; the sprites keep the order of the
  // kinds however the calls are scheduled.
  std::vector<AtlasSprite> sprites(kinds.All().size());
  job.ForEach(sprites.size(), [&](size_t i) {
    const ObjectKind& kind = kinds.All()[i];
    sprites[i] = Draw(fmt::to_string(kind.id), *kind.picture, kind.scale);
  });
  // Must wait for the loop, as growing the vector can move the slots.
  sprites.push_back(Draw("shadow", pictures.Shadow(), 1));
  WriteAtlas(job, ATLAS, sprites);
}

std::string Text(Vec2 v) {
  return fmt::format("{:.3f} {:.3f}", v.x, v.y);
}

// An object's origin is its centre, so "top" is half its height. "span" is its diagonal: 1 for an
// object of 0.6 by 0.8. A kind without a shadow gets an empty shadowSize.
Element UseForObject(const ObjectKind& kind) {
  const Rect shadow = kind.Shadow();
  return {"use",
          kind.where,
          {{"piece", "level_object"},
           {"name", fmt::to_string(kind.id)},
           {"sprite", fmt::format("{}/{}", ATLAS, kind.id)},
           {"idle", kind.idle},
           {"tapSize", Text(kind.TapSize())},
           {"top", fmt::format("{:.3f}", kind.Size().y / 2)},
           {"span", fmt::format("{:.3f}", Length(kind.Size()))},
           {"shadowPos", Text(shadow.Center())},
           {"shadowSize", shadow.IsEmpty() ? "" : Text(shadow.Size())},
           {"shadowOrder", fmt::to_string(World::TARGET_SHADOW_ORDER)}}};
}

void BakeTemplates(Job& job) {
  AssetIndex index(job);
  // Has to come before the first write, which links each template against this index.
  for (const std::string& file : job.List("skeletons", ".xml")) index.Add(Stem(file) + ".skeleton");
  const TemplateExpander expander = LoadSharedDefinitions(job);
  // Each template has its own check under the place it came from, so a failure is reported there.
  // The element must have a "name", which becomes the file's name.
  const auto write = [&](const Element& use) {
    job.Check(use.where, [&] {
      Element root = expander.ExpandFile(use);
      index.Link(root);
      job.Write(*use.Find("name") + ".template", root.ToXml());
    });
  };

  PictureLibrary pictures(job);
  const ObjectKinds kinds(job, pictures);
  for (const ObjectKind& kind : kinds.All()) {
    // A missing string is reported without skipping the template, so that faults in the template
    // show up in the same run.
    if (!index.HasString(fmt::format("Gameplay/Object_{}", kind.id))) {
      job.Report(
          BakeError(kind.where, "{} has no name: add Object_{} to strings/Gameplay/", kind.name, kind.id));
    }
    write(UseForObject(kind));
  }
  for (const int id : WorldIds(job.List("worlds", ".xml"))) {
    write({"use",
           fmt::format("worlds/{}.xml", id),
           {{"piece", "background"},
            {"name", LevelExtension::GetBackgroundKey(id)},
            {"scenery", SceneryKey(id)}}});
  }
}

}  // namespace

void AddObjectSteps(Pipeline& pipeline) {
  pipeline.Add(std::string(ATLAS), Stage::Sources, BakeAtlas);
  pipeline.Add("object_templates", Stage::References, BakeTemplates);
  pipeline.Add("level_table", Stage::References, CheckLevelTable);
}

}  // namespace magpie::bake
