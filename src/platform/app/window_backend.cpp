/*
 * Opens the window, adds the renderer and then either plays a script on the virtual clock or runs
 * the app in real time. The real-time loop handles the waiting events, runs one engine frame with
 * the measured time, shows it and sleeps off what is left of the frame. While the window is in the
 * background no engine frames run, and going there pauses audio, releases held input and saves the
 * preferences. The screen size has to be set before a scene loads.
 */
#include "platform/app/window_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "platform/app/options.hpp"
#include "platform/app/scenario_backend.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/render/gl_window.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/preferences.hpp"

namespace platform {
namespace {

// Longest real step a frame may take, so a stall (a debugger, a dragged window)
// does not arrive as one huge jump of real time.
constexpr double kMaxRealDelta = 0.25;

void save_preferences(Engine& engine) {
  if (auto* prefs = engine.module<Preferences>()) prefs->save();
}

// Keeps references to the engine, the window and the options, so all three must outlive the loop.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, GlWindow& window, const AppOptions& options)
      : engine_(engine), window_(window), options_(options), input_(engine) {}

  int run() {
    sync_screen();
    uint64_t frequency = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!engine_.quit_requested()) {
      poll();
      // The poll may just have handled a quit event; leaving here avoids one more frame and still
      // reaches the save after the loop.
      if (engine_.quit_requested()) break;
      if (background_) {
        // With a null event the wait leaves what arrives in the queue for the next poll. The limit
        // of 100 ms keeps the loop from spinning while it has nothing to run.
        SDL_WaitEventTimeout(nullptr, 100);
        // Moves the start of the measurement along, so the time spent in the background is not
        // charged to the first frame after it.
        last = SDL_GetPerformanceCounter();
        continue;
      }
      input_.sync_text_entry();
      uint64_t start = SDL_GetPerformanceCounter();
      // A stall of 2 seconds reaches the engine as 0.25.
      double dt = std::min(static_cast<double>(start - last) / frequency, kMaxRealDelta);
      last = start;
      engine_.frame(dt);
      ++frames;
      // Taken before the swap, after which the back buffer's contents are undefined. A frame count
      // of 0 acts as 1, so at least one frame is drawn.
      if (options_.screenshot && frames >= std::max(options_.frames, 1)) return write_screenshot();
      window_.swap();
      cap_frame_rate(start, frequency);
    }
    save_preferences(engine_);
    return 0;
  }

 private:
  void sync_screen() {
    // A window may report a size of zero; at least 1 keeps divisions by the screen size defined.
    engine_.screen().width = std::max(1, window_.drawable_width());
    engine_.screen().height = std::max(1, window_.drawable_height());
  }

  void set_background(bool on) {
    // Several events can announce the same change, such as minimized and then hidden; only the
    // first one acts.
    if (on == background_) return;
    background_ = on;
    if (Audio* a = engine_.module<Audio>()) a->set_paused(on);
    if (on) {
      // A key or pointer let go while the app is away may never be reported here, and would
      // otherwise stay held.
      input_.release_everything();
      // A mobile system may end an app in the background without further notice, so this can be
      // the last chance to save.
      save_preferences(engine_);
    }
  }

  void poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: engine_.quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: set_background(true); break;
        case SDL_APP_DIDENTERFOREGROUND: set_background(false); break;
        case SDL_WINDOWEVENT: window_event(e.window); break;
        case SDL_KEYDOWN:
          // The key press that switches fullscreen is used up here and does not reach the game's
          // input.
          if (toggles_fullscreen(e.key)) {
            window_.set_fullscreen(!window_.fullscreen());
            break;
          }
          input_.handle(e);
          break;
        default: input_.handle(e);
      }
    }
  }

  void window_event(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: sync_screen(); break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: set_background(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        set_background(false);
        // The size is read again because it may have changed while the window was away.
        sync_screen();
        break;
      // Losing the focus alone does not pause anything; the loop runs on with all input released.
      case SDL_WINDOWEVENT_FOCUS_LOST: input_.release_everything(); break;
      default: break;
    }
  }

  static bool toggles_fullscreen(const SDL_KeyboardEvent& k) {
    // Repeats are ignored, or holding the key down would flip the mode back and forth.
    return !k.repeat && (k.keysym.sym == SDLK_F11 || (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT)));
  }

  // Vsync may already pace the loop; the cap covers lower targets and drivers without it.
  void cap_frame_rate(uint64_t frame_start, uint64_t frequency) {
    int rate = engine_.time().target_frame_rate;
    if (rate <= 0) return;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / frequency;
    // At a target of 60 a frame has about 16.7 ms; after 10 ms of work 6.7 remain, and the delay
    // is cut to 6 whole milliseconds. A remainder of 1 ms or less is not slept.
    double left = 1.0 / rate - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  }

  int write_screenshot() {
    bool ok = write_png(*options_.screenshot, window_.read_pixels());
    if (ok) log_info("screenshot written to ", *options_.screenshot);
    return ok ? 0 : 1;
  }

  Engine& engine_;
  GlWindow& window_;
  const AppOptions& options_;
  SdlInput input_;
  bool background_ = false;
};

// A scenario in a window: the virtual clock as headless, each frame shown, and
// "screenshot FILE" writing what the window shows.
int play_scenario(Engine& engine, GlWindow& window, const AppOptions& options, std::string_view script) {
  // The hooks capture by reference, which holds because the runner lives only inside this call.
  return run_scenario(engine, options, script, std::cout, [&](ScenarioRunner& runner) {
    runner.after_frame = [&] {
      // Pumping keeps the window responsive to the system. The events are not read here, so this
      // loop passes no real input on to the scenario.
      SDL_PumpEvents();
      window.swap();
    };
    runner.screenshot = [&](const std::string& file) {
      // The frame was swapped away: draw the scene as it stands once more.
      engine.module<Renderer>()->render_phase();
      bool ok = write_png(file, window.read_pixels());
      if (ok) log_info("screenshot written to ", file);
      return ok;
    };
  });
}

}  // namespace

// Returns 1 when no window opens and 2 for a scene that does not load; otherwise the status comes
// from the scenario or the loop.
int run_window(Engine& engine, const AppOptions& options, const std::optional<std::string>& script) {
  SdlInput::configure_hints();
  std::optional<GlWindow> window =
      GlWindow::open({.title = "Mini games", .width = options.window_width, .height = options.window_height,
                      .fullscreen = options.fullscreen});
  if (!window) return 1;
  // An engine that was set up with a keyboard keeps it.
  if (!engine.module<Keyboard>()) engine.add_module<Keyboard>();
  engine.add_module<Renderer>();
  // Before the first scene loads: its components may size themselves by the screen when created.
  engine.screen().width = std::max(1, window->drawable_width());
  engine.screen().height = std::max(1, window->drawable_height());
  // This branch comes before the scene is loaded because the scenario loads it itself.
  if (script) return play_scenario(engine, *window, options, *script);
  if (!engine.load_scene_now(options.scene)) return 2;
  return WindowLoop(engine, *window, options).run();
}

}  // namespace platform
