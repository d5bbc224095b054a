/*
 * Draws shaded shapes and flat-coloured ribbons with one shader program. The constructor uploads
 * each built-in shape in both details, and draw_meshes picks one of the two for each mesh by its
 * size on screen. draw_lines instead builds its triangles on the CPU and sends them, line after
 * line, through the one buffer in lines_. Both set the program and uniforms they need, so neither
 * depends on the other having run.
 */
#include "platform/render/mesh_pass.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

#include "platform/core/object.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {
namespace {

// Normals go to world space, where u_sun is given. Model scale changes their length, so the
// fragment shader normalises them before the dot product.
constexpr const char* kVertex = R"(
uniform mat4 u_mvp;
uniform mat4 u_model;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
out vec3 v_normal;
void main() {
  v_normal = mat3(u_model) * a_normal;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

// Wrapped diffuse light: the side away from the sun fades smoothly instead of going black.
constexpr const char* kFragment = R"(
uniform vec4 u_color;
uniform float u_lit;
uniform vec3 u_sun;
in vec3 v_normal;
out vec4 o_color;
void main() {
  float diffuse = dot(normalize(v_normal), u_sun) * 0.5 + 0.5;
  float light = mix(1.0, 0.35 + 0.65 * diffuse, u_lit);
  o_color = vec4(u_color.rgb * light, u_color.a);
}
)";

// Appends two triangles for each pair of neighbouring points, so fewer than two points append
// nothing. The cross product gives a direction square to both the segment and the way to the eye;
// a width of 0.1 puts the edges 0.05 to either side. Both ends of a segment use the direction
// found at its first point.
void ribbon(std::vector<MeshVertex>& out, const LineRenderer& line, const Mat4& to_world, Vec3 eye) {
  std::vector<Vec3> p;
  for (Vec3 q : line.points) p.push_back(line.use_world_space ? q : to_world.transform_point(q));
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    Vec3 along = p[i + 1] - p[i];
    Vec3 side = along.cross(eye - p[i]).normalized() * (line.width / 2);
    Vec3 n = (eye - p[i]).normalized();
    MeshVertex a{p[i] - side, n}, b{p[i] + side, n}, c{p[i + 1] + side, n}, d{p[i + 1] - side, n};
    out.insert(out.end(), {a, b, c, a, c, d});
  }
}

}  // namespace

MeshPass::MeshPass()
    : program_(kVertex, kFragment),
      mvp_(program_.uniform("u_mvp")),
      model_(program_.uniform("u_model")),
      color_(program_.uniform("u_color")),
      lit_(program_.uniform("u_lit")),
      sun_(program_.uniform("u_sun")) {
  for (MeshDetail detail : {MeshDetail::fine, MeshDetail::coarse})
    for (size_t i = 0; i < kMeshShapes; ++i) {
      const PrimitiveMesh& shape = primitive_mesh(static_cast<MeshShape>(i), detail);
      GpuMesh& m = shapes_[static_cast<size_t>(detail)][i];
      // This assignment replaces the whole GpuMesh, so closed has to be set after it.
      m = upload_indexed(shape.vertices);
      m.closed = shape.closed;
    }
  lines_ = upload({}, GL_STREAM_DRAW);
}

MeshPass::~MeshPass() {
  auto release = [](GpuMesh& m) {
    glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
  };
  for (auto& detail : shapes_)
    for (GpuMesh& m : detail) release(m);
  release(lines_);
}

// Each corner shared by several triangles is stored, and so shaded, once.
MeshPass::GpuMesh MeshPass::upload_indexed(const std::vector<MeshVertex>& corners) {
  std::vector<MeshVertex> vertices;
  std::vector<GLushort> indices;
  // The key holds position and normal, so corners at one point with different normals stay apart
  // and hard edges stay hard. Triangles a b c and a c d on a flat face give 4 vertices and indices
  // 0 1 2 0 2 3. The 16-bit indices limit a shape to 65536 distinct vertices.
  std::map<std::array<float, 6>, GLushort> seen;
  for (const MeshVertex& v : corners) {
    std::array<float, 6> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
    auto [at, added] = seen.try_emplace(key, static_cast<GLushort>(vertices.size()));
    if (added) vertices.push_back(v);
    indices.push_back(at->second);
  }
  GpuMesh m = upload(vertices, GL_STATIC_DRAW);
  // The vertex array records the index buffer binding, so it must be bound again before the index
  // buffer is.
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  m.count = static_cast<GLsizei>(indices.size());
  return m;
}

MeshPass::GpuMesh MeshPass::upload(const std::vector<MeshVertex>& vertices, GLenum usage) {
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               usage);
  auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  // The pointer calls record the buffer now bound to GL_ARRAY_BUFFER, so the vbo must be bound
  // first. Locations 0 and 1 match the layout in kVertex.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
  m.count = static_cast<GLsizei>(vertices.size());
  return m;
}

// A round shape whose radius looks under this many pixels is drawn coarse: its
// outline then strays at most half a pixel from the true curve.
constexpr float kCoarseBelowPixels = 14;

void MeshPass::draw_meshes(const Mat4& view_projection, float viewport_height, Vec3 sun,
                           const std::vector<Placed<MeshRenderer>>& meshes) {
  program_.use();
  // The shader expects a unit vector, and the sun passed in need not be one: Light::kFixedSun is
  // about 0.99 long.
  Vec3 toward = sun.normalized();
  glUniform3f(sun_, toward.x, toward.y, toward.z);
  // Pixels a unit at clip depth w spans on screen, times w: the projection's y scale.
  float pixels_per_unit =
      Vec3{view_projection.at(1, 0), view_projection.at(1, 1), view_projection.at(1, 2)}.length() * viewport_height / 2;
  // The inside of a closed shape is never seen from outside it. Through a camera an
  // unmirrored mesh's matrix has a negative determinant; a mirrored one turns its winding.
  GLenum front = 0;
  for (auto [r, model_of] : meshes) {
    const Mat4& model = *model_of;
    Mat4 mvp = view_projection * model;
    Vec4 centre = mvp * Vec4{0, 0, 0, 1};
    float radius = 0.5f * std::max({model.transform_vector({1, 0, 0}).length(), model.transform_vector({0, 1, 0}).length(),
                                    model.transform_vector({0, 0, 1}).length()});
    // Both sides are multiplied by w to spare a division. With pixels_per_unit 960 and radius 0.5,
    // w = 40 compares 480 with 560 and picks coarse; w = 30 compares 480 with 420 and picks fine.
    // A centre level with or behind the camera stays fine.
    bool small = centre.w > 0 && radius * pixels_per_unit < kCoarseBelowPixels * centre.w;
    const GpuMesh& m = shapes_[static_cast<size_t>(small ? MeshDetail::coarse : MeshDetail::fine)]
                              [static_cast<size_t>(r->shape)];
    GLenum wanted = !m.closed ? 0 : mvp.linear_determinant() < 0 ? GL_CCW : GL_CW;
    // front mirrors the GL state, 0 meaning culling is off, so GL is called only on a change.
    // Starting at 0 relies on culling being off on entry.
    if (wanted != front) {
      if (wanted) {
        if (!front) glEnable(GL_CULL_FACE);
        glFrontFace(wanted);
      } else {
        glDisable(GL_CULL_FACE);
      }
      front = wanted;
    }
    glUniformMatrix4fv(mvp_, 1, GL_FALSE, mvp.data());
    glUniformMatrix4fv(model_, 1, GL_FALSE, model.data());
    glUniform4f(color_, r->color.r, r->color.g, r->color.b, r->color.a);
    glUniform1f(lit_, r->lit ? 1.0f : 0.0f);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
  }
  if (front) glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void MeshPass::draw_lines(const Mat4& view_projection, Vec3 eye, const std::vector<Placed<LineRenderer>>& lines) {
  program_.use();
  glUniformMatrix4fv(mvp_, 1, GL_FALSE, view_projection.data());
  glUniformMatrix4fv(model_, 1, GL_FALSE, Mat4::identity().data());
  glUniform1f(lit_, 0.0f);
  glBindVertexArray(lines_.vao);
  // A vertex array does not keep the GL_ARRAY_BUFFER binding, and glBufferData below writes to
  // whichever buffer is bound there.
  glBindBuffer(GL_ARRAY_BUFFER, lines_.vbo);
  std::vector<MeshVertex> vertices;
  for (auto [line, model] : lines) {
    vertices.clear();
    ribbon(vertices, *line, *model, eye);
    if (vertices.empty()) continue;
    glUniform4f(color_, line->color.r, line->color.g, line->color.b, line->color.a);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  }
  glBindVertexArray(0);
}

}  // namespace platform
