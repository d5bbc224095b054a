#pragma once
// What a simulated network puts on screen while a video plays: a full-screen
// overlay with the network's name, the seconds left and a close control, drawn
// by a layer that knows the UI. The network owns the timing; the overlay shows it.
// Without a registered factory the networks play their videos unseen.

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class AdOverlay {
 public:
  virtual ~AdOverlay() = default;
  virtual void show_seconds_left(int seconds) = 0;
};

// on_close: the viewer pressed the close control.
using AdOverlayFactory = std::function<std::unique_ptr<AdOverlay>(std::string_view network, std::function<void()> on_close)>;

void set_ad_overlay_factory(AdOverlayFactory factory);
// Null when no factory is registered.
std::unique_ptr<AdOverlay> make_ad_overlay(std::string_view network, std::function<void()> on_close);

}  // namespace platform
