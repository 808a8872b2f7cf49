/*
 * Registers one bake step for each art folder that no world step claims, and one for the window
 * icon. An atlas step lists the folder's SVG files, draws them in parallel and hands the surviving
 * sprites to WriteAtlas.
 */
#include "bake/atlases/art_steps.h"

#include <algorithm>
#include <array>

#include "bake/atlases/atlas_writer.h"
#include "bake/pictures/svg.h"
#include "bake/pipeline/files.h"
#include "bake/pipeline/pipeline.h"

namespace magpie::bake {
namespace {

// The steps of the worlds put these into their atlases.
constexpr std::array<std::string_view, 4> WORLD_FOLDERS{"home_level", "objects", "patterns", "scenery"};

void BakeWindowIcon(Job& job) {
  constexpr int SIZE = 256;
  const Svg mascot = Svg::Load(job, "art/splash/mascot.svg");
  // The longer side becomes 256 pixels: a 512 x 400 mascot is drawn at 0.5, as 256 x 200.
  const Bitmap picture = mascot.Render(SIZE / std::max(mascot.Size().x, mascot.Size().y));
  // On the shorter side the offset is negative, (200 - 256) / 2 = -28, so the square reaches past
  // the picture equally at both ends.
  const PixelRect centred{(picture.Width() - SIZE) / 2, (picture.Height() - SIZE) / 2, SIZE, SIZE};
  job.Write("window_icon.png", picture.Cropped(centred).ToPng());
}

}  // namespace

std::vector<AtlasSprite> DrawArtFolder(Job& job, const std::string& name) {
  std::vector<std::string> files = job.List("art/" + name, ".svg");
  // A name that starts with an underscore marks a part that only other pictures show.
  std::erase_if(files, [](const std::string& file) { return file.find("/_") != std::string::npos; });

  // Sized up front so that each parallel task writes only its own slot and the sprites keep the
  // order of the files.
  std::vector<AtlasSprite> sprites(files.size());
  job.ForEach(files.size(), [&](std::size_t i) {
    job.Check(files[i], [&] { sprites[i] = AtlasSprite::FromSvg(Stem(files[i]), Svg::Load(job, files[i])); });
  });
  // A file that failed its check left its slot as it was, with an empty name. Erasing has to wait
  // until all tasks are done, because it moves the slots.
  std::erase_if(sprites, [](const AtlasSprite& faulty) { return faulty.name.empty(); });
  return sprites;
}

void AddArtSteps(Pipeline& pipeline) {
  for (const std::string& name : pipeline.Subfolders("art")) {
    if (std::ranges::count(WORLD_FOLDERS, name) > 0) continue;
    pipeline.Add("atlas_" + name, Stage::Sources,
                 [name](Job& job) { WriteAtlas(job, "atlas_" + name, DrawArtFolder(job, name)); });
  }
}

void AddWindowIconStep(Pipeline& pipeline) {
  pipeline.Add("window_icon", Stage::Sources, BakeWindowIcon);
}

}  // namespace magpie::bake
