/*
 * Fills an engine with its service modules and picks, from the options, the preferences file, any
 * forced network state, the platform to report and whether sound reaches a device. One resolved
 * preferences path places both the preferences and the analytics file beside it.
 */
#include "platform/app/runtime.hpp"

#include "platform/app/options.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/physics2d/physics_world_2d.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/render/text_fit_check.hpp"
#include "platform/render/visibility.hpp"
#include "platform/services/ad_network_install.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/data_folder.hpp"
#include "platform/services/network.hpp"
#include "platform/services/platform_info.hpp"
#include "platform/services/preferences.hpp"
#include "platform/tween/ui_animator.hpp"
#include "platform/ui/event_system.hpp"

namespace platform {

std::filesystem::path preferences_path(const AppOptions& options) {
  return options.prefs_path ? std::filesystem::path(*options.prefs_path) : default_preferences_path();
}

void install_platform_modules(Engine& engine, const AppOptions& options) {
  std::filesystem::path prefs_file = preferences_path(options);
  engine.add_module<Preferences>(prefs_file);
  engine.add_module<Analytics>(Analytics::file_beside(prefs_file));
  // Offline is tested first, so a headless run with offline set still starts offline. A windowed
  // run without it gets no override at all.
  Network& network = engine.add_module<Network>();
  // A scenario must not hang on this machine's network: headless runs start online.
  if (options.offline) network.set_override(false);
  else if (options.headless) network.set_override(true);
  // The option's text must be one that parse_platform accepts, because its result is dereferenced
  // straight away.
  engine.add_module<PlatformInfo>(options.platform ? *parse_platform(*options.platform) : PlatformInfo::native());
  engine.add_module<Keyboard>();
  engine.add_module<PhysicsWorld3D>();
  engine.add_module<PhysicsWorld2D>();
  engine.add_module<EventSystem>();
  engine.add_module<UiAnimator>();
  engine.add_module<Audio>(options.headless ? AudioOutput::silent : AudioOutput::device);
  // The same settings go in twice, so both simulated networks behave alike.
  install_ad_networks(engine, options.ads, options.ads);
  // The flag is true for a headless run and also for a script played in a window.
  engine.add_module<TextFitCheck>(options.headless || options.script.has_value());
  // The window's renderer tracks what cameras see; without a window this does.
  if (options.headless) engine.add_module<VisibilityModule>();
}

}  // namespace platform
