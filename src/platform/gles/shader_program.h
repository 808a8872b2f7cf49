// One of the renderer's shaders, linked for as long as it lives. They all read ShaderVertex.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/shade.h"

namespace magpie {

struct ShaderVertex {
  // From -1 to 1 across the screen and its guard band.
  Vec2 position{0};
  // In the array texture.
  Vec2 uv{0};
  float layer = 0;
  PackedColor color = 0;
  Shade shade;

  // Points the shaders' inputs at the bound vertex buffer.
  static void DescribeLayout();
};

class ShaderProgram {
public:
  enum class Kind { Colored, Textured, Shaded };

  // Throws std::runtime_error with the driver's message when it does not compile.
  explicit ShaderProgram(Kind kind);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void Use() const { glUseProgram(_program); }

private:
  GLuint _program;
};

}  // namespace magpie
