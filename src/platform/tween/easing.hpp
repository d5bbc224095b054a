#pragma once
// Easing curves over t in [0, 1].

namespace platform {

enum class Ease { linear, in, out, in_out };

float ease(Ease curve, float t);

}  // namespace platform
