/*
 * Builds GL programs from source and sets their uniforms. Shader::Use turns the switches that are
 * on into defines, puts them after the preamble and ahead of both stages, and keeps the program
 * under that head for the next call. A failed compile or link is logged and not thrown, so the
 * Program exists either way.
 */
#include "Backend/Gl/Program.h"

#include <array>

#include "Platform/Core/Log.h"

namespace Gl {
namespace {

// GLSL ES wants the version directive before anything else, so the text starts right at the
// bracket.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    Log::Error("A shader does not compile: {}", report.data());
  }
  glAttachShader(program, shader);
  // While attached, the shader is only marked for deletion; it goes when the program does.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& vertex, const std::string& fragment) : id_(glCreateProgram()) {
  AttachStage(id_, GL_VERTEX_SHADER, vertex);
  AttachStage(id_, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> report{};
  glGetProgramInfoLog(id_, report.size(), nullptr, report.data());
  Log::Error("A program does not link: {}", report.data());
}

void Program::Set(const char* name, const Texture& texture, int unit) const {
  texture.Bind(unit);
  glUniform1i(Find(name), unit);
}

const Program& Shader::Use(std::initializer_list<Switch> switches) {
  std::string head(kPreamble);
  for (const auto& [name, on] : switches) {
    if (on) head += fmt::format("#define {}\n", name);
  }
  // The head is the key, so the same switches in another order make a second program.
  auto found = programs_.find(head);
  if (found == programs_.end()) found = programs_.try_emplace(head, head + vertex_, head + fragment_).first;
  found->second.Use();
  return found->second;
}

}  // namespace Gl
