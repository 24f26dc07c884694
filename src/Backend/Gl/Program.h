#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "Backend/Gl/Objects.h"

namespace Gl {

// A linked pair of shaders. The setters act on the program in use and pass over names it does not have.
class Program {
 public:
  Program(const std::string& vertex, const std::string& fragment);
  ~Program() { glDeleteProgram(id_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id_); }
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
  }
  void Set(const char* name, const Texture& texture, int unit) const;

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(id_, name); }

  GLuint id_;
};

// One source with switches, compiled for each setting of them when it is first used. A software renderer
// runs both sides of a branch, so what is switched off has to be left out of the program.
class Shader {
 public:
  struct Switch {
    std::string_view name;
    bool on;
  };

  Shader(std::string vertex, std::string fragment)
      : vertex_(std::move(vertex)), fragment_(std::move(fragment)) {}

  const Program& Use(std::initializer_list<Switch> switches = {});

 private:
  std::string vertex_;
  std::string fragment_;
  std::map<std::string, Program> programs_;
};

}  // namespace Gl
