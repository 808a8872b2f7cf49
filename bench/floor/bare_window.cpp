// The floor that the game is measured against: a window of 1080 x 1920 that draws one textured, blended quad
// over all of it, as plainly as that can be done.
//
// `bare_window FRAMES` prints the median milliseconds of a frame, and its peak memory in kilobytes.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "peak_memory.h"

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int TEXTURE_SIDE = 1024;

// Needs no vertex buffer: ids 0 to 3 give uv (0, 0), (1, 0), (0, 1) and (1, 1), which become the
// corners (-1, -1), (1, -1), (-1, 1) and (1, 1) of the strip.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
  color = texture(picture, uv);
})";

SDL_Window* OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // Attributes count only for windows and contexts created after they are set.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

// Compile errors are not read here. A program that fails to link makes glUseProgram raise an
// error, which main finds with glGetError.
void AttachShader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void SetUpQuad() {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
  AttachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
  glLinkProgram(program);
  glUseProgram(program);

  // Any pixels will do, as long as they differ.
  std::vector<uint32_t> pixels(TEXTURE_SIDE * TEXTURE_SIDE);
  // The product wraps at 32 bits, and as the factor is odd no two pixels are equal: 1 gives
  // 2654435761, 2 gives 1013904226.
  for (uint32_t i = 0; i < pixels.size(); ++i) pixels[i] = i * 2654435761U;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The default filter expects mipmaps; without them the texture would be incomplete and its
  // picture would not show.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

double DrawFrame(SDL_Window* window) {
  const auto start = std::chrono::steady_clock::now();
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Waits until the drawing is done. Without it the time could cover little more than handing over
  // the commands.
  glFinish();
  SDL_GL_SwapWindow(window);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Window* window = OpenWindow();
  if (window) SetUpQuad();
  // The window is tested first, since without a context there is no OpenGL error to ask for.
  if (!window || glGetError() != GL_NO_ERROR) {
    std::fprintf(stderr, "bare_window: cannot draw with OpenGL ES 3. %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  // A missing, unreadable or negative count becomes 1, so that the median below has an element to
  // read.
  std::vector<double> frames(std::max(argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0, 1L));
  for (double& milliseconds : frames) milliseconds = DrawFrame(window);
  std::ranges::sort(frames);
  // For 100 frames the median is index 50 of the sorted times. Floor::Measure reads the two
  // numbers in this order.
  std::printf("%f %ld\n", frames[frames.size() / 2], magpie::bench::PeakKilobytes());
  return EXIT_SUCCESS;
}
