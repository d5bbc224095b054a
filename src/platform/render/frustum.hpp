#pragma once
// Whether a box can be seen through a view-projection, without any GPU.

#include "platform/render/bounds.hpp"
#include "platform/core/matrix.hpp"

namespace platform {

// The box (in the space that model maps to the world) lies at least partly inside
// the clip volume of view_projection. Conservative: a box near a frustum corner may
// count as inside although it is just outside.
bool box_in_frustum(const Mat4& view_projection, const Mat4& model, const Bounds& box);

}  // namespace platform
