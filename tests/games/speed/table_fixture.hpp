#pragma once
// The scene "speed" in a headless engine, with helpers to open the table, lay
// out cards and move pointers.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test_folder.hpp"
#include "games/speed/card52.hpp"
#include "games/speed/rules.hpp"
#include "games/texts_fit.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::speed {

class SpeedTable : public ::testing::Test {
 protected:
  void load(bool versus_computer = false) {
    engine_.reset();
    folder_ = test_support::test_folder("speed-");
    std::filesystem::remove_all(folder_);
    platform::AppOptions options;
    options.headless = true;
    options.prefs_path = (folder_ / "prefs.json").string();
    shell::variable::VSCOM = versus_computer;
    engine_ = std::make_unique<platform::Engine>(1);
    platform::install_platform_modules(*engine_, options);
    ASSERT_TRUE(engine_->load_scene_now("speed"));
    frames(1);
    table = engine_->scene().find("Canvas1")->get_component<card52>();
    ASSERT_NE(table, nullptr);
  }
  void TearDown() override {
    engine_.reset();
    shell::variable::VSCOM = false;
    shell::variable::tutorialOn = false;
    shell::variable::TIMESTOP = false;
    std::filesystem::remove_all(folder_);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine_->frame(1.0 / 60);
      games::testing::expect_texts_fit(*engine_);
    }
  }
  // Runs the start countdown without the panel's fade; the table opens at its end.
  void open_table() {
    engine_->scene().find("StartPanel")->set_active(false);
    table->start_routine("coroutinUpdate", table->coroutinUpdate());
    while (table->startOneTime) frames(1);
  }
  // Slots 0..7 and the piles A, B (kEmpty for an empty place).
  void lay_out(const Hands& hands, int pile_a, int pile_b) {
    for (int i = 0; i < 2 * kHandSize; ++i) table->show(*table->tranp[i], hands[i]);
    table->show(*table->tranp[kPileA], pile_a);
    table->show(*table->tranp[kPileB], pile_b);
  }
  int value(int index) const { return table->value(index); }
  std::string label(const char* name) const {
    return engine_->scene().find_any(name)->get_component<platform::Text>()->text;
  }
  platform::Scene& scene() { return engine_->scene(); }
  platform::Vec3 position(int index) const { return table->tranp[index]->transform().local_position(); }
  // Canvas units are screen pixels around the centre of the 1080x1920 screen.
  static platform::Vec2 screen(platform::Vec2 canvas) { return canvas + platform::Vec2{540, 960}; }
  platform::Vec2 screen_of(int index) const { return screen(position(index).xy()); }
  struct Drag {
    int pointer;
    platform::Vec2 from, to;
  };
  // Presses every pointer, then moves them all together to their targets in `steps` frames; no release.
  void drag_together(const std::vector<Drag>& drags, int steps) {
    for (const Drag& d : drags) pointers().pointer_down(d.pointer, d.from);
    frames(1);
    for (int s = 1; s <= steps; ++s) {
      for (const Drag& d : drags)
        pointers().pointer_move(d.pointer, d.from + (d.to - d.from) * (static_cast<float>(s) / steps));
      frames(1);
    }
  }
  platform::EventSystem& pointers() { return *engine_->module<platform::EventSystem>(); }

  card52* table = nullptr;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace games::speed
