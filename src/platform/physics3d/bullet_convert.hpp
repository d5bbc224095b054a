#pragma once
// Between the engine's float vectors and Bullet's.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "platform/core/math.hpp"

namespace platform {

inline Vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat from_bt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btVector3 to_bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion to_bt(Quat q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace platform
