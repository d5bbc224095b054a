// The simulated networks' full-screen overlay: the network's name, the seconds
// left and a close control, on a canvas above every other, taking every tap.

#include <string>

#include "platform/core/engine.hpp"
#include "platform/services/ad_network_overlay.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace ads {
namespace {

using namespace platform;

constexpr int kAboveEverything = 32000;

// Builds its objects once under a single root and afterwards changes only the countdown text.
// Destroying the view takes the root away, so whoever holds the view decides how long the overlay
// stays.
class AdOverlayView : public AdOverlay {
 public:
  AdOverlayView(std::string_view network, std::function<void()> on_close) : engine_(engine()) {
    root_ = &engine_.scene().create("AdOverlay");
    // Keeps the root through a scene change; otherwise root_ and countdown_ would dangle while an
    // ad is open.
    root_->dont_destroy_on_load();
    root_->add_component<RectTransform>();
    root_->add_component<Canvas>().sorting_order = kAboveEverything;
    Image& backdrop = shell::ui_image(*root_, "Backdrop", {0, 0}, {0, 0}, Color{0.05f, 0.05f, 0.08f, 0.96f});
    // Created with size zero because stretching to the parent gives it its real extent.
    backdrop.rect_transform()->stretch_to_parent();
    shell::ui_label(*root_, "Network", std::string(network), {0, 300}, {1000, 120}, {64});
    // Blank until the first show_seconds_left.
    countdown_ = &shell::ui_label(*root_, "Countdown", "", {0, 0}, {600, 200}, {120});
    Image& close = shell::ui_image(*root_, "Close", {400, 820}, {160, 160}, Color{1, 1, 1, 0.85f});
    shell::ui_label(close.object(), "Text", "×", {0, 0}, {160, 160}, {96, Color::black()});
    close.object().add_component<Button>().add_listener(std::move(on_close));
  }

  ~AdOverlayView() override {
    // At the engine's end its objects go first, on their own.
    if (Engine::current() == &engine_) engine_.scene().destroy(*root_);
  }

  void show_seconds_left(int seconds) override { countdown_->text = std::to_string(seconds); }

 private:
  // The destructor compares its address with the current engine, so an engine started later is not
  // asked to destroy this root.
  Engine& engine_;
  Object* root_;
  Text* countdown_;
};

// The constant exists for its initialiser, which registers the factory before main's work begins.
const bool kOverlayRegistered = [] {
  set_ad_overlay_factory([](std::string_view network, std::function<void()> on_close) -> std::unique_ptr<AdOverlay> {
    // The constructor needs a running engine to create objects in; without one the caller gets
    // null and must cope with having no overlay.
    if (!Engine::current()) return nullptr;
    return std::make_unique<AdOverlayView>(network, std::move(on_close));
  });
  return true;
}();

}  // namespace
}  // namespace ads
