#include "bake/worlds/world_steps.h"

#include "bake/levels/layout_writer.h"
#include "bake/pipeline/pipeline.h"
#include "bake/worlds/cards/card_atlases.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/world_reader.h"
#include "bake/worlds/scenery/scenery_writer.h"

namespace magpie::bake {

void AddWorldSteps(Pipeline& pipeline) {
  for (const int id : WorldIds(pipeline.List("worlds", ".xml"))) {
    pipeline.Add(fmt::format("world_{}", id), Stage::Sources, [id](Job& job) {
      PictureLibrary pictures(job);
      WriteScenery(job, ReadWorld(job, pictures, id));
    });
    // A stage later, so that a fault of the world is told once and not for every level too.
    pipeline.Add(fmt::format("levels_{}", id), Stage::Derived, [id](Job& job) { WriteLayouts(job, id); });
  }
  pipeline.Add("world_cards", Stage::Derived, WriteCardAtlases);
}

}  // namespace magpie::bake
