/*
 * Turns a list of mesh renderers into instanced draw calls. Draw packs one Instance per renderer
 * into a single buffer, cuts the list into runs that can share a call, and DrawRun points the
 * vertex attributes at the run's stretch of that buffer. Geometry is cached by mesh, and colours
 * by renderer where a renderer has its own. The caller binds the program first, and gets few calls
 * if it sorts copies of a mesh together.
 */
#include "Backend/Render/MeshDrawer.h"

namespace {

constexpr float kLife = 10;
// A software renderer places triangles on this thread and fills them on others, which start at a flush.
constexpr size_t kIndicesAFlush = 45000;
constexpr GLuint kColorAttribute = 2;
constexpr GLuint kFirstInstanceAttribute = 3;

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;  // w is full where the faces around it are flat
};

// A negative determinant means that the axes are flipped an odd number of times, as with a scale
// of (-1, 1, 1), which reverses the winding of every triangle.
bool IsMirrored(const MeshRenderer& renderer) {
  return glm::determinant(glm::mat3(renderer.Object().Matrix())) < 0;
}

// Version 0 stands for the mesh's own colours. A renderer with others needs its own colour buffer,
// and mirroring sets the front face, and both hold for a whole call.
bool ShareACall(const MeshRenderer& a, const MeshRenderer& b) {
  return a.GetMesh() == b.GetMesh() && a.ColorsVersion() == 0 && b.ColorsVersion() == 0 &&
         IsMirrored(a) == IsMirrored(b);
}

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : kUp;
    vertices[i] = {mesh.positions[i], glm::i8vec4(glm::round(normal * 127.f), 127)};
  }
  // Vertices start out flat, with w at 127, and stay so if the mesh lacks a normal for each
  // position.
  for (size_t i = 0; i + 2 < mesh.indices.size() && mesh.normals.size() == vertices.size(); i += 3) {
    const auto corners = std::span(mesh.indices).subspan(i, 3);
    const auto curves = [&](uint32_t corner) {
      // 0.97 is the cosine of about 14 degrees: normals further apart than that within one
      // triangle mean a rounded surface.
      return glm::dot(mesh.normals[corner], mesh.normals[corners[0]]) < 0.97f;
    };
    if (std::ranges::none_of(corners, curves)) continue;
    // One curved triangle is enough to mark a vertex that flat ones share, as w is not set back.
    for (const uint32_t corner : corners) vertices[corner].normal.w = 0;
  }
  return vertices;
}

}  // namespace

// WorldNormal divides by the squared length of each axis before applying the matrix, which leaves
// the inverse scale that normals need. With x stretched by 2, a normal's x becomes 1/4 * 2 = 1/2.
// The locations must match those that Geometry and DrawRun set up.
const std::string MeshDrawer::kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: 0 on a surface that is meant to look round
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aAxisX;   // w: the strength of its outline, or its opacity if translucent
layout(location = 4) in vec4 aAxisY;   // w: 1 if lit
layout(location = 5) in vec4 aAxisZ;   // w: sway
layout(location = 6) in vec4 aOrigin;  // w: pale tint
layout(location = 7) in vec3 aTint;
layout(location = 8) in vec2 aAlphaMap;

vec3 WorldPosition() {
  return aOrigin.xyz + mat3(aAxisX.xyz, aAxisY.xyz, aAxisZ.xyz) * aPosition;
}

vec3 WorldNormal() {
  vec3 squares = vec3(dot(aAxisX.xyz, aAxisX.xyz), dot(aAxisY.xyz, aAxisY.xyz), dot(aAxisZ.xyz, aAxisZ.xyz));
  return normalize(mat3(aAxisX.xyz, aAxisY.xyz, aAxisZ.xyz) * (aNormal.xyz / max(squares, 1e-8)));
}
)";

void MeshDrawer::Colors::Fill(const std::vector<Color>& colors) {
  std::vector<Gl::Rgba8> packed(colors.size());
  // An inverted range, so that the first colour sets both ends.
  alphaRange = {1, 0};
  for (size_t i = 0; i < colors.size(); ++i) {
    packed[i] = Gl::Pack(colors[i]);
    alphaRange = {std::min(alphaRange.x, colors[i].a), std::max(alphaRange.y, colors[i].a)};
  }
  buffer.Fill(GL_ARRAY_BUFFER, packed);
}

MeshDrawer::Geometry::Geometry(MeshPtr source) : mesh(std::move(source)) {
  glBindVertexArray(layout.Id());
  // The index buffer binding is kept in the bound vertex array, so DrawRun gets the indices by
  // binding the layout alone.
  indices.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->indices);
  vertices.Fill(GL_ARRAY_BUFFER, VerticesOf(*mesh));
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::Attribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
  // Filled after the attributes above are set, since those read from whichever array buffer is
  // bound.
  colors.Fill(mesh->colors);
}

MeshDrawer::Instance MeshDrawer::InstanceOf(const MeshRenderer& renderer) {
  Mat4 placement = renderer.Object().Matrix();
  // The bottom row of a placement is 0, 0, 0, 1 and so is free to carry the material. An opacity
  // of 0.4 goes in as 0.4; an opaque mesh puts 1 or 0 for its outline instead.
  placement[0].w = renderer.color.a < 1 ? renderer.color.a : float(renderer.outlined);
  placement[1].w = float(renderer.lit);
  placement[2].w = renderer.sway;
  placement[3].w = renderer.paleTint;
  return {placement, renderer.color, renderer.AlphaMap()};
}

MeshDrawer::Geometry& MeshDrawer::GeometryOf(const MeshRenderer& renderer) {
  return geometries_.Get(renderer.GetMesh().get(), [&] { return Geometry(renderer.GetMesh()); });
}

const MeshDrawer::Colors& MeshDrawer::ColorsOf(const MeshRenderer& renderer) {
  if (renderer.ColorsVersion() == 0) return GeometryOf(renderer).colors;
  OwnColors& own = ownColors_.Get(&renderer, [] { return OwnColors(); });
  // An empty owner means a new entry, or one left by a dead renderer whose address this one has
  // taken over; both need filling even if the version happens to match.
  if (!own.owner || own.version != renderer.ColorsVersion()) {
    own.owner = renderer.Object();
    own.version = renderer.ColorsVersion();
    own.colors.Fill(renderer.BaseColors());
  }
  return own.colors;
}

bool MeshDrawer::IsPartlyPainted(const MeshRenderer& renderer) {
  // The map scales and then shifts the alphas: a range of 0 to 1 under (0.5, 0.25) becomes 0.25 to
  // 0.75, partly painted, while under (0, 1) it is 1 to 1 and even.
  const Vec2 range = ColorsOf(renderer).alphaRange * renderer.AlphaMap().x + renderer.AlphaMap().y;
  return range.y > 0.03f && range.x < 0.97f;
}

void MeshDrawer::Draw(std::span<const MeshRenderer* const> renderers) {
  if (renderers.empty()) return;
  instances_.clear();
  for (const MeshRenderer* renderer : renderers) instances_.push_back(InstanceOf(*renderer));
  instanceBuffer_.Fill(GL_ARRAY_BUFFER, instances_, GL_STREAM_DRAW);
  size_t indices = 0;
  // Start moves to the first renderer outside the last run, and end to one past it. For meshes A,
  // A, B the runs are 0 with a count of 2, then 2 with a count of 1.
  for (size_t start = 0, end = 1; start < renderers.size(); start = end++) {
    while (end < renderers.size() && ShareACall(*renderers[start], *renderers[end])) ++end;
    DrawRun(*renderers[start], start, end - start);
    indices += (end - start) * renderers[start]->GetMesh()->indices.size();
    if (indices >= kIndicesAFlush) {
      glFlush();
      indices = 0;
    }
  }
}

void MeshDrawer::DrawRun(const MeshRenderer& first, size_t start, size_t count) {
  const Geometry& geometry = GeometryOf(first);
  const Colors& colors = ColorsOf(first);
  glBindVertexArray(geometry.layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, colors.buffer.Id());
  Gl::Attribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Gl::Rgba8), 0);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
  // An Instance is 22 floats, so this fills locations 3 to 8: five of four floats, and a last one
  // with the 2 that remain.
  for (GLuint i = 0; i * sizeof(Vec4) < sizeof(Instance); ++i) {
    const size_t offset = i * sizeof(Vec4);
    const int floats = int(std::min(sizeof(Vec4), sizeof(Instance) - offset) / sizeof(float));
    // The run's start goes into the byte offset, so instance 0 of the call reads the right entry.
    // The final 1 moves on once per instance rather than per vertex.
    Gl::Attribute(kFirstInstanceAttribute + i, floats, GL_FLOAT, sizeof(Instance),
                  start * sizeof(Instance) + offset, 1);
  }
  // Mirrored triangles wind the other way; without this, culling would remove their visible side.
  glFrontFace(IsMirrored(first) ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(geometry.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                          GLsizei(count));
}

void MeshDrawer::Advance(float seconds) {
  // The cache itself holds one reference, so a count of 1 means that nobody else uses the mesh,
  // and its life drops to 0.
  geometries_.Advance(seconds,
                      [](const Geometry& geometry) { return geometry.mesh.use_count() > 1 ? kLife : 0; });
  ownColors_.Advance(seconds, [](const OwnColors& own) { return own.owner ? kLife : 0; });
}
