/*
 * Builds each shader program from one vertex and one fragment source, with preprocessor
 * definitions choosing what the fragment stage does. The attribute locations in the vertex source
 * and those in DescribeLayout have to agree. Compile errors surface at the link, which the
 * constructor checks.
 */
#include "platform/gles/shader_program.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace magpie {
namespace {

// GLSL wants the version directive before anything else, so this piece comes first and its text
// starts right after the parenthesis. ES fragment shaders have no default precision for floats.
constexpr const char* PREAMBLE = R"(#version 300 es
precision highp float;
)";

// The flat outputs are not interpolated: a blend of two layer numbers would pick a layer that
// neither vertex asked for.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvAndLayer;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shade;
out vec2 vUv;
out vec4 vColor;
flat out float vLayer;
flat out vec4 vShade;

void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  vUv = uvAndLayer.xy;
  vLayer = uvAndLayer.z;
  vColor = color;
  vShade = shade;
}
)";

// The last step moves the colour towards a weighted sum of its own channels, by the share in
// vShade.a: 0 leaves it as it is, 1 replaces it. Alpha stays untouched.
constexpr const char* FRAGMENT_SHADER = R"(
uniform lowp sampler2DArray layers;
in vec2 vUv;
in vec4 vColor;
flat in float vLayer;
flat in vec4 vShade;
out vec4 result;

void main() {
  result = vColor;
#ifdef TEXTURED
  result *= texture(layers, vec3(vUv, vLayer));
#endif
#ifdef SHADED
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vShade.rgb)), vShade.a);
#endif
}
)";

const char* Definitions(ShaderProgram::Kind kind) {
  using enum ShaderProgram::Kind;
  return kind == Colored    ? ""
         : kind == Textured ? "#define TEXTURED\n"
                            : "#define TEXTURED\n#define SHADED\n";
}

void Attach(GLuint program, GLenum stage, const char* definitions, const char* body) {
  const GLuint shader = glCreateShader(stage);
  const std::array sources{PREAMBLE, definitions, body};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on until the program goes.
  glDeleteShader(shader);
}

// Whatever is not a float is normalised, so a byte of 51 reaches the shader as 0.2. The offset
// counts from the start of the buffer bound at the time of the call.
void DescribeInput(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(ShaderVertex),
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void ShaderVertex::DescribeLayout() {
  DescribeInput(0, 2, GL_FLOAT, offsetof(ShaderVertex, position));
  // Reads three floats from uv on, so layer has to follow uv directly in the struct.
  DescribeInput(1, 3, GL_FLOAT, offsetof(ShaderVertex, uv));
  DescribeInput(2, 4, GL_UNSIGNED_BYTE, offsetof(ShaderVertex, color));
  DescribeInput(3, 4, GL_UNSIGNED_BYTE, offsetof(ShaderVertex, shade));
}

ShaderProgram::ShaderProgram(Kind kind) : _program(glCreateProgram()) {
  Attach(_program, GL_VERTEX_SHADER, "", VERTEX_SHADER);
  Attach(_program, GL_FRAGMENT_SHADER, Definitions(kind), FRAGMENT_SHADER);
  glLinkProgram(_program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  std::array<char, 256> message{};
  glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
  // The destructor does not run for an object whose constructor throws.
  glDeleteProgram(_program);
  throw std::runtime_error(std::string("The graphics driver rejects a shader: ") + message.data());
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(_program);
}

}  // namespace magpie
