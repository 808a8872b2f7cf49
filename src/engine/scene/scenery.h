// Shows the ground and the fixed pictures of a world. Its pieces have sorting orders of their own, from the
// component's upwards, and other renderers are drawn in between them: a target can stand behind a crate and
// in front of a house. A frame costs only as much as is in view, and allocates nothing. Attributes: scenery
// (the asset's key), and those of Renderer.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/renderer.h"
#include "engine/scene/scenery_data.h"

namespace magpie {

class SceneryAsset;

class Scenery : public Renderer {
private:
  void Configure(const Attributes& attributes) override;
  void Draw(const DrawContext& context) override;
  bool SpansOrders() const override { return true; }
  void DrawUpTo(const DrawContext& context, int order) override;

  void DrawMesh(DrawList& list, const SceneryData::Piece& piece) const;

  std::shared_ptr<SceneryAsset> _asset;
  // The state of the frame being drawn: a bit for each piece that is still to come, and the first word with
  // any.
  std::vector<uint64_t> _pending;
  size_t _word = 0;
  Affine _toScreen;
  Rect _view;
  float _pixelsPerUnit = 1;
};

}  // namespace magpie
