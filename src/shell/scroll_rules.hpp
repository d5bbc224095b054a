#pragma once
// The menu scrolling's numbers: thresholds scaled by the screen height, the
// flick test at the end of a drag and one step of a glide.

namespace shell {

inline constexpr float kScrollTop = 250;
inline constexpr float kScrollStep = 12;
inline constexpr double kFlickTime = 0.3;

// ceil(screen height * pixels / 1920).
int scaled_threshold(int screen_height, int reference_pixels);

// The glide a drag's end starts: 0 for none, 10 or 20. d is the press y minus
// the release y; drag_time the seconds the drag lasted.
int flick_glide(float d, double drag_time, int AA, int BB);

// The panel's y after one glide step of i in direction cnt (1 down, 0 up).
float glide_step(float y, int i, int cnt);

}  // namespace shell
