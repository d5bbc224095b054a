#pragma once
// Draws mesh and line renderers through one camera, with a sun and ambient light.
// Each comes with its matrix to the world, worked out once a frame.

#include <array>
#include <vector>

#include "platform/render/gl_program.hpp"
#include "platform/core/matrix.hpp"
#include "platform/render/primitive_mesh.hpp"

namespace platform {

class LineRenderer;
class MeshRenderer;

template <class R>
struct Placed {
  const R* renderer;
  const Mat4* model;
};

class MeshPass {
 public:
  MeshPass();
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // In the order given (nearest first keeps hidden fragments from being shaded), in a
  // viewport this many pixels high, lit from the way toward `sun`.
  void draw_meshes(const Mat4& view_projection, float viewport_height, Vec3 sun,
                   const std::vector<Placed<MeshRenderer>>& meshes);
  // Ribbons turned towards the eye at camera_position.
  void draw_lines(const Mat4& view_projection, Vec3 camera_position, const std::vector<Placed<LineRenderer>>& lines);

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;  // ibo: the built-in shapes only
    GLsizei count = 0;
    bool closed = false;  // back faces can be skipped
  };
  GpuMesh upload(const std::vector<MeshVertex>& vertices, GLenum usage);
  GpuMesh upload_indexed(const std::vector<MeshVertex>& corners);

  GlProgram program_;
  GLint mvp_, model_, color_, lit_, sun_;
  std::array<std::array<GpuMesh, kMeshShapes>, 2> shapes_;  // by detail, then shape
  GpuMesh lines_;
};

}  // namespace platform
