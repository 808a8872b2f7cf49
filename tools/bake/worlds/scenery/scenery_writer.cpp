/*
 * Packs a world's textures into an atlas, then goes through the props from front to back and keeps
 * the tiles that nothing nearer hides. This relies on world.props being in drawing order.
 */
#include "bake/worlds/scenery/scenery_writer.h"

#include "bake/atlases/atlas_writer.h"
#include "bake/pipeline/job.h"
#include "bake/worlds/ground/ground_mesh.h"
#include "bake/worlds/scenery/world_textures.h"

namespace magpie::bake {

std::string SceneryKey(int world) {
  return fmt::format("scenery_{}", world);
}

void WriteScenery(Job& job, const World& world) {
  const WorldTextures textures(job, world);
  SceneryData scenery;
  scenery.atlas = fmt::format("atlas_world_{}", world.id);
  WriteAtlas(job, scenery.atlas, textures.Sprites());

  Occlusion occlusion;
  std::vector<SceneryData::Piece> frontToBack;
  for (auto prop = world.props.rbegin(); prop != world.props.rend(); ++prop) {
    for (const int tile : textures.Tiles(*prop->picture)) {
      const Rect bounds = prop->transform.Bounds(textures.Sprites()[tile].Bounds());
      // All tiles of a prop are tested before the prop is added below, or it would hide itself.
      if (!occlusion.Hides(bounds))
        frontToBack.push_back({bounds, prop->transform, prop->sortingOrder, tile});
    }
    occlusion.Add(textures.OpacityOf(*prop->picture), prop->transform);
  }
  // By now every prop is in `occlusion`, and all of them lie over the ground.
  AddGroundMeshes(world.ground, textures, occlusion, World::GROUND_ORDER, scenery);
  // Reversed again, the pieces are back in drawing order.
  scenery.pieces.insert(scenery.pieces.end(), frontToBack.rbegin(), frontToBack.rend());
  job.Write(SceneryKey(world.id) + ".scenery", scenery.ToBytes());
}

}  // namespace magpie::bake
