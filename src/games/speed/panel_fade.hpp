#pragma once
// The start panel's fade, shared by the start and tutorial buttons: the
// buttons "1", "2", "Quit", the title "Speed" and its "Image" stop taking taps,
// swell a little and fade out in twenty steps.

#include "platform/core/routine.hpp"

namespace platform {
class Object;
}

namespace games::speed {

struct PanelFadeStyle {
  int frames_per_step;
  bool grow_with_fade;     // the first three steps' swell in the frame of their fade, not one before
  bool wait_while_paused;  // each step waits while the pause window is open
  bool vanish_panel;       // the panel's own image goes at the end
};
inline constexpr PanelFadeStyle kStartFade{3, false, false, true};
inline constexpr PanelFadeStyle kTutorialFade{2, true, true, false};

platform::Routine panel_fade(platform::Object& panel, PanelFadeStyle style);

// "1", "2" and "Quit" stop taking taps. The first press on the panel calls it,
// so a second button pressed before the fade gets to them starts nothing.
void close_panel_buttons(platform::Object& panel);

// Twenty steps of two frames, each taking 0.1 of alpha while more than 0.01
// is left; waits while the pause window is open.
platform::Routine image_fade(platform::Object& element);

}  // namespace games::speed
