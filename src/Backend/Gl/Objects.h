#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "Platform/Core/Math.h"

namespace Gl {

// Owns one object of the current context.
template <auto Create, auto Delete>
class Name {
 public:
  Name() { Create(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() { Delete(1, &id_); }

  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
};

using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
 public:
  // Leaves the buffer bound.
  template <class Range>
  void Fill(GLenum target, const Range& items, GLenum usage = GL_STATIC_DRAW) {
    const std::span view(items);
    glBindBuffer(target, Id());
    glBufferData(target, GLsizeiptr(view.size_bytes()), view.data(), usage);
  }
};

// Feeds an attribute from the bound array buffer. Integer types are read as fractions.
void Attribute(GLuint index, int components, GLenum type, size_t stride, size_t offset, GLuint divisor = 0);

using Rgba8 = glm::u8vec4;

inline Rgba8 Pack(Color color) {
  return Rgba8(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
}

class Texture : public Name<glGenTextures, glDeleteTextures> {
 public:
  enum class Sampling { Nearest, Linear, Mipmapped, Tiled, Compared };

  Texture(glm::ivec2 size, GLenum format, Sampling sampling);

  // Fills one level of a GL_RGBA8 texture.
  void Upload(const void* rgba, int level = 0);
  void Bind(int unit) const;
  glm::ivec2 Size() const { return size_; }
  size_t Bytes() const { return size_t(size_.x) * size_t(size_.y) * 4; }

 private:
  glm::ivec2 size_;
};

class Renderbuffer : public Name<glGenRenderbuffers, glDeleteRenderbuffers> {
 public:
  Renderbuffer(glm::ivec2 size, GLenum format, int samples);
};

class Framebuffer : public Name<glGenFramebuffers, glDeleteFramebuffers> {
 public:
  void Attach(GLenum point, const Texture& texture);
  void Attach(GLenum point, const Renderbuffer& buffer);
  // Copies the pixels from `from` up to `to` into the same place of `target`.
  void CopyTo(const Framebuffer& target, glm::ivec2 from, glm::ivec2 to, GLbitfield mask) const;
};

// A texture to draw into.
struct Target {
  Target(glm::ivec2 size, GLenum format, Texture::Sampling sampling);
  void Use() const;

  Texture texture;
  Framebuffer framebuffer;
};

void UseWindow(glm::ivec2 size);

}  // namespace Gl
