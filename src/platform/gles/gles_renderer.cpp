/*
 * Turns a picture into draw calls, and skips the work when nothing has changed. Draw first lets
 * the texture cache take in pixels, then compares the picture with a copy of the last one drawn.
 * Render plans the batches, fills the geometry, uploads both buffers and draws each batch from its
 * share of the indices. The buffers stay bound and the scissor test stays on throughout, so every
 * clear and draw sets its own scissor.
 */
#include "platform/gles/gles_renderer.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/gles/batches.h"
#include "platform/gles/frame_geometry.h"
#include "platform/gles/shader_program.h"
#include "platform/gles/texture_cache.h"

namespace magpie {
namespace {

constexpr Color BAR_COLOR{0.09f, 0.16f, 0.25f};
// Pixels round the screen that triangles may reach into uncut. One that has to be cut sends its whole draw
// call down a software rasteriser's slow path; the scissor does the same for nothing.
constexpr float GUARD_BAND = 1024;

void Scissor(const Rect& rect) {
  glScissor(rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

void Clear(const Rect& rect, Color color) {
  // An empty rectangle may have a negative width or height, which glScissor rejects.
  if (rect.IsEmpty()) return;
  Scissor(rect);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

template <class T>
void Send(GLenum target, std::span<const T> values) {
  glBufferData(target, values.size_bytes(), values.data(), GL_STREAM_DRAW);
}

}  // namespace

// Owns the GL buffers by their bare names, which is why it cannot be copied: two destructors would
// delete the same ones.
struct GlesRenderer::State {
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  void Render(const DrawList::Picture& picture);
  void DrawBatch(const Batch& batch, size_t byteOffset) const;
  void WarmUp();

  ShaderProgram colored{ShaderProgram::Kind::Colored};
  ShaderProgram textured{ShaderProgram::Kind::Textured};
  ShaderProgram shaded{ShaderProgram::Kind::Shaded};
  TextureCache textures;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  Vec2 largestViewport{0};

  FrameGeometry geometry;
  std::vector<Batch> batches;
  DrawList::Picture shown;
  // Makes the next Draw render even an equal picture. It starts out true and stays set until
  // Render has run.
  bool isShownStale = true;
  bool hasDrawn = false;
  bool isWarm = false;
};

GlesRenderer::State::State() {
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // Vertex attributes refer to the buffer that is bound when they are described, so binding comes
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  ShaderVertex::DescribeLayout();
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
  // Writes two floats, the largest width and height, into x and y.
  glGetFloatv(GL_MAX_VIEWPORT_DIMS, &largestViewport.x);
}

GlesRenderer::State::~State() {
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

void GlesRenderer::State::Render(const DrawList::Picture& picture) {
  const Rect screen{Vec2(0), picture.screenSize};
  const Vec2 spare = (largestViewport - screen.Size()) / 2.0f;
  // The viewport may not exceed the driver's limit. A screen of 1000 by 2000 with a limit of 4096
  // leaves 1548 and 1048 on each side; the smaller is capped to 1024, giving a viewport of 3048 by
  // 4048. A screen with nothing to spare gets no band.
  const Rect drawable = screen.Grown(std::floor(std::clamp(std::min(spare.x, spare.y), 0.0f, GUARD_BAND)));
  glViewport(drawable.min.x, drawable.min.y, drawable.Width(), drawable.Height());
  if (picture.viewport != screen) Clear(screen, BAR_COLOR);
  Clear(picture.viewport, picture.background);

  // The order matters: planning says how many runs a batch has, and filling then sets the index
  // counts that the loop below draws by.
  PlanBatches(picture, batches);
  geometry.Fill(picture, drawable, textures, batches);
  Send(GL_ARRAY_BUFFER, geometry.Vertices());
  Send(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices());
  size_t offset = 0;
  for (const Batch& batch : batches) {
    if (batch.indexCount > 0) DrawBatch(batch, offset);
    // The batches' indices lie one after another, so the offset is the sum of the earlier counts,
    // in bytes.
    offset += batch.indexCount * sizeof(uint32_t);
  }

  // Growing in step with the list, which has room to spare, keeps later frames from allocating.
  shown.runs.reserve(picture.runs.capacity());
  shown.covers.reserve(picture.covers.capacity());
  shown.vertices.reserve(picture.vertices.capacity());
  shown.indices.reserve(picture.indices.capacity());
  shown.meshes.reserve(picture.meshes.capacity());
  // Kept for Draw to compare with, and for the sizes that WarmUp and SavePng use.
  shown = picture;
  isShownStale = false;
  hasDrawn = true;
}

void GlesRenderer::State::DrawBatch(const Batch& batch, size_t byteOffset) const {
  (batch.way != Batch::Way::Textured ? colored : batch.isShaded ? shaded : textured).Use();
  Scissor(batch.scissor);
  (batch.way == Batch::Way::Opaque ? glDisable : glEnable)(GL_BLEND);
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(byteOffset));  // NOLINT(performance-no-int-to-ptr)
}

// Drivers finish compiling a shader when it first draws, which takes several frames' time. Drawing nothing in
// every way, while the first frame is up, keeps that pause out of the game.
void GlesRenderer::State::WarmUp() {
  using enum Batch::Way;
  // One vertex used for all three corners makes a triangle without area, which colours no pixel.
  // Render uploads its own data over it.
  Send<ShaderVertex>(GL_ARRAY_BUFFER, std::vector<ShaderVertex>(1));
  Send<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, std::vector<uint32_t>(3));
  for (const Batch::Way way : {Opaque, Blended, Textured}) DrawBatch({way, 1, 3, false, shown.viewport}, 0);
  // The fourth combination: textured with a shade, which has a program of its own.
  DrawBatch({Textured, 1, 3, true, shown.viewport}, 0);
  isWarm = true;
}

GlesRenderer::GlesRenderer() : _state(std::make_unique<State>()) {}

GlesRenderer::~GlesRenderer() = default;

bool GlesRenderer::Draw(const DrawList& list) {
  State& state = *_state;
  if (state.hasDrawn && !state.isWarm) state.WarmUp();

  const DrawList::Picture& picture = list.GetPicture();
  // Must run for an unchanged picture too, since newly arrived pixels alone can call for drawing
  // it again.
  state.isShownStale |= state.textures.Prepare(picture.runs, TextureCache::Effort::OneFrame);
  if (!state.isShownStale && picture == state.shown) return false;
  state.Render(picture);
  return true;
}

void GlesRenderer::DrawComplete(const DrawList& list) {
  // The result does not matter here, as Render follows in any case.
  _state->textures.Prepare(list.GetPicture().runs, TextureCache::Effort::Unlimited);
  _state->Render(list.GetPicture());
}

void GlesRenderer::Invalidate() {
  _state->isShownStale = true;
}

void GlesRenderer::Finish() {
  glFinish();
}

void GlesRenderer::SavePng(const std::filesystem::path& file) const {
  const auto width = static_cast<int>(_state->shown.screenSize.x);
  const auto height = static_cast<int>(_state->shown.screenSize.y);
  std::vector<ColorBytes> pixels(width * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL returns the bottom row first and a PNG starts at the top, so rows swap in pairs. Of five
  // rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < height / 2; ++y) {
    const auto row = pixels.begin() + y * width;
    std::swap_ranges(row, row + width, pixels.end() - (y + 1) * width);
  }

  // The surface only borrows the pixels, so they have to outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height,
                                         SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), width * sizeof(ColorBytes),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

int GlesRenderer::DrawCalls() const {
  return static_cast<int>(_state->batches.size());
}

}  // namespace magpie
