/*
 * Builds a GL program from one GLSL text and sets its uniforms. Nothing is compiled until `Use` or
 * `Location` finds the handle empty, which happens at first use and again after the context was
 * replaced. Each setter makes its program current first, because `glUniform*` writes to the
 * current one. Uniform values belong to the GL program, so a recompiled one has only its sampler
 * units set.
 */
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/gpu.h"

namespace carbox::gpu {
namespace {

// Goes first among the parts, as GLSL ES wants `#version` before everything else.
constexpr char kPreamble[] =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";
constexpr int kLogLength = 2048;

// Only a directive at the very start of a line counts. In `#include "light.glsl"` the name starts
// at 10 and the last quote is at 20, so 10 characters are taken and expanded in turn.
std::string Expand(const std::string& file) {
  constexpr std::string_view kInclude = "#include \"";
  std::istringstream lines(Files::ReadAsset("shaders/" + file));
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    source += line.starts_with(kInclude) ? Expand(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                                         : line + '\n';
  }
  return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& source) {
  const char* defines =
      stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
  const char* parts[] = {kPreamble, defines, source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[kLogLength] = "";
  if (!compiled) glGetShaderInfoLog(shader, kLogLength, nullptr, log);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // goes with the program
  // Thrown only now, when the shader is already attached and marked for deletion, so that it goes
  // when the caller's program handle does.
  if (!compiled) throw std::runtime_error(fmt::format("Shader {} does not compile: {}", name, log));
}

}  // namespace

std::string LoadShaderSource(std::string_view name) { return Expand(std::string(name) + ".glsl"); }

Program::Program(std::string name, std::string source, std::vector<std::string> samplers)
    : name(std::move(name)), source(std::move(source)), samplers(std::move(samplers)) {}

// Works on a local handle, so a failed compile or link leaves the member empty and the next use
// tries again.
void Program::Compile() {
  Handle program(Handle::Kind::Program);
  AttachStage(program.Name(), GL_VERTEX_SHADER, name, source);
  AttachStage(program.Name(), GL_FRAGMENT_SHADER, name, source);
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[kLogLength] = "";
    glGetProgramInfoLog(program.Name(), kLogLength, nullptr, log);
    throw std::runtime_error(fmt::format("Shader {} does not link: {}", name, log));
  }
  // Must come before `Use` and `Location` below, which would otherwise find no handle and call
  // `Compile` again. The remembered locations belong to the former program and are dropped too.
  handle = std::move(program);
  locations.clear();
  Use();
  for (size_t unit = 0; unit < samplers.size(); ++unit) glUniform1i(Location(samplers[unit]), static_cast<int>(unit));
}

void Program::Use() {
  if (!handle) Compile();
  Context::Get().UseProgram(handle.Name());
}

int Program::Location(std::string_view uniform) {
  if (!handle) Compile();
  for (const auto& [known, location] : locations) {
    if (known == uniform) return location;
  }
  // A `string_view` need not end in a null, which GL requires. A result of -1 is remembered like
  // the others, so unused names are looked up once.
  std::string key(uniform);
  const int location = glGetUniformLocation(handle.Name(), key.c_str());
  locations.emplace_back(std::move(key), location);
  return location;
}

void Program::Set(int location, float value) {
  Use();
  glUniform1f(location, value);
}

void Program::Set(int location, const Vec2& value) {
  Use();
  glUniform2fv(location, 1, &value.x);
}

void Program::Set(int location, const Vec4& value) { Set(location, std::span(&value, 1)); }

void Program::Set(int location, std::span<const Vec4> values) {
  Use();
  glUniform4fv(location, static_cast<GLsizei>(values.size()), &values.data()->x);
}

void Program::Set(int location, const glm::mat3& value) {
  Use();
  glUniformMatrix3fv(location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(int location, const Mat4& value) {
  Use();
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace carbox::gpu
