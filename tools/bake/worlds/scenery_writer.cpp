/*
 * Packs a world's textures into an atlas and lists the ground meshes and the props' tiles as
 * scenery. Pieces name their tiles by index into textures.Sprites(), so both must come from the
 * same WorldTextures.
 */
#include "bake/worlds/scenery_writer.h"

#include "bake/atlases/atlas_writer.h"
#include "bake/pipeline/job.h"
#include "bake/worlds/ground_mesh.h"
#include "bake/worlds/world_textures.h"

namespace magpie::bake {

std::string SceneryKey(int world) {
  return fmt::format("scenery_{}", world);
}

void WriteScenery(Job& job, const World& world) {
  const WorldTextures textures(job, world);
  SceneryData scenery;
  scenery.atlas = fmt::format("atlas_world_{}", world.id);
  WriteAtlas(job, scenery.atlas, textures.Sprites());

  AddGroundMeshes(world.ground, textures, World::GROUND_ORDER, scenery);
  for (const Prop& prop : world.props) {
    for (const int tile : textures.Tiles(*prop.picture)) {
      const Rect bounds = prop.transform.Bounds(textures.Sprites()[tile].Bounds());
      // Tested tile by tile, so a large picture across the border keeps just the tiles that reach
      // the ground.
      if (bounds.Overlaps(GroundRect()))
        scenery.pieces.push_back({bounds, prop.transform, prop.sortingOrder, tile});
    }
  }
  job.Write(SceneryKey(world.id) + ".scenery", scenery.ToBytes());
}

}  // namespace magpie::bake
