/*
 * Creates and fills GL objects and directs drawing into them. A texture gets its storage and
 * sampling once, at construction, and Upload then fills its levels. A Target joins a texture to a
 * framebuffer; Use and UseWindow choose where later drawing lands and set the viewport to match.
 * Attach and CopyTo leave their framebuffers bound, so choose the destination again before
 * drawing.
 */
#include "Backend/Gl/Objects.h"

#include <bit>

namespace Gl {
namespace {

// Making a texture must not disturb those bound for drawing.
constexpr int kSetUpUnit = 7;

void SetSampling(Texture::Sampling sampling) {
  using enum Texture::Sampling;
  const GLint filter = sampling == Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = sampling == Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Mipmap levels serve minification only; GL has no such filter for magnification.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling == Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // A lookup through sampler2DShadow then returns the result of a depth comparison, not the depth.
  if (sampling == Compared)
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace

void Attribute(GLuint index, int components, GLenum type, size_t stride, size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(index);
  // The offset travels as a pointer because GL reads that argument as a position in the bound
  // array buffer.
  glVertexAttribPointer(index, components, type, type != GL_FLOAT, GLsizei(stride),
                        std::bit_cast<void*>(offset));
  glVertexAttribDivisor(index, divisor);
}

Texture::Texture(glm::ivec2 size, GLenum format, Sampling sampling) : size_(size) {
  // A full chain runs down to one texel: a longer side of 256 has a bit width of 9, for the levels
  // 256 to 1.
  const int levels =
      sampling == Sampling::Mipmapped ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
  Bind(kSetUpUnit);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  SetSampling(sampling);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::Upload(const void* rgba, int level) {
  // The shorter side reaches 1 first and stays there: 256 by 64 is 2 by 1 at level 7, where the
  // shift alone gives a height of 0.
  const glm::ivec2 size = glm::max(size_ >> level, 1);
  Bind(kSetUpUnit);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, Id());
}

Renderbuffer::Renderbuffer(glm::ivec2 size, GLenum format, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

void Framebuffer::Attach(GLenum point, const Texture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture.Id(), 0);
}

void Framebuffer::Attach(GLenum point, const Renderbuffer& buffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.Id());
}

void Framebuffer::CopyTo(const Framebuffer& target, glm::ivec2 from, glm::ivec2 to, GLbitfield mask) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Id());
  // GL ES demands equal rectangles when the source is multisampled, and GL_NEAREST when the mask
  // includes depth.
  glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, mask, GL_NEAREST);
}

Target::Target(glm::ivec2 size, GLenum format, Texture::Sampling sampling) : texture(size, format, sampling) {
  framebuffer.Attach(format == GL_DEPTH_COMPONENT16 ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, texture);
}

void Target::Use() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glViewport(0, 0, texture.Size().x, texture.Size().y);
}

void UseWindow(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace Gl
