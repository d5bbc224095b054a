// The small components that scenes place: canvas scaling, the mode label and
// the decorations.

#include <gtest/gtest.h>

#include "platform/services/preferences.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/cavs_scaler.hpp"
#include "shell/cavs_scaler_son_obj.hpp"
#include "shell/mode_1p_2p_view.hpp"
#include "shell/program1.hpp"
#include "shell/up_down_sea.hpp"
#include "shell/variable.hpp"
#include "shell_fixture.hpp"

namespace shell::testing {
namespace {

using namespace platform;

class SceneComponents : public ShellTest {
 protected:
  // Loads a scene of one canvas; `fill` adds what the test needs under it.
  void load(const std::function<void(Object& canvas)>& fill) {
    // The builder keeps its own copy of fill and stays registered after load returns. The tests'
    // lambdas capture locals by reference, so the scene must not be loaded again once those locals
    // are gone. Calling load again under the same name simply puts a new builder in place.
    put_scene("componentsFixture", [fill](Scene& scene) {
      Object& canvas = scene.create("Canvas");
      canvas.add_component<RectTransform>();
      canvas.add_component<Canvas>();
      fill(canvas);
    });
    ASSERT_TRUE(engine().load_scene_now("componentsFixture"));
  }
  Object& element(Object& parent, const std::string& name) {
    Object& o = parent.create_child(name);
    o.add_component<RectTransform>();
    return o;
  }
};

TEST_F(SceneComponents, CavsScalerScalesByScreenHeightAndIgnoresABadBase) {
  engine().screen() = Screen{608, 1080};
  // Pairs of base height and expected factor: 1080 / 1920 = 0.5625 and 1080 / 1080 = 1. An
  // expected -1 means that the factor must stay as it was.
  const std::pair<float, float> cases[] = {{1920, 0.5625f}, {1080, 1.0f}, {0, -1}, {-5, -1}};
  for (auto [base, expected] : cases) {
    Canvas* canvas = nullptr;
    load([&](Object& root) {
      canvas = root.get_component<Canvas>();
      // Set before the scaler is added, so an untouched factor shows as 0.25, a value neither of
      // the valid bases gives.
      canvas->set_scale_factor(0.25f);
      root.add_component<CavsScaler>().baseScale = base;
    });
    EXPECT_FLOAT_EQ(canvas->scale_factor(), expected < 0 ? 0.25f : expected) << base;
    EXPECT_EQ(engine().time().target_frame_rate, 60);
  }
}

TEST_F(SceneComponents, CavsScalerSonObjScalesFromItsFirstScaleAtEveryEnabling) {
  engine().screen() = Screen{608, 1080};
  Object* panel = nullptr;
  load([&](Object& root) {
    panel = &element(root, "panel");
    panel->transform().set_local_scale({2, 2, 1});
    panel->add_component<CavsScaler_SonObj>();
  });
  EXPECT_FLOAT_EQ(panel->transform().local_scale().x, 2 * 0.5625f);
  panel->set_active(false);
  panel->set_active(true);
  // The factor applies to the remembered scale of 2, giving 1.125 again. Scaling the current value
  // instead would shrink the panel at each enabling, here to about 0.633.
  EXPECT_FLOAT_EQ(panel->transform().local_scale().x, 2 * 0.5625f);
}

TEST_F(SceneComponents, ModeViewTellsOnePlayerModeAndTheBestJumpGolfTime) {
  struct Case {
    bool one_player;
    const char* name;
    std::optional<float> best;
    std::string shown;
  };
  // The order matters: preferences last through the whole loop, so the case without a record must
  // come before those that store one.
  const Case cases[] = {
      {false, "Text", std::nullopt, "scene text"},
      {true, "Text", std::nullopt, "1 player mode"},
      {true, "TextJumpGolf", std::nullopt, "1 player mode\nBestRecord: 0"},
      {true, "TextJumpGolf", 41.5f, "1 player mode\nBestRecord: 41.5"},
      // Seven significant digits, as the game's own result shows it.
      {true, "TextJumpGolf", 12.345678f, "1 player mode\nBestRecord: 12.34568"},
  };
  for (const Case& c : cases) {
    variable::VSCOM = c.one_player;
    if (c.best) prefs().set_float("JumpGolfScore", *c.best);
    Text* label = nullptr;
    load([&](Object& root) {
      Object& o = element(root, c.name);
      label = &o.add_component<Text>();
      label->text = "scene text";
      o.add_component<mode1P2PView>();
    });
    // The label is read after one frame, which gives the view its chance to replace the scene's
    // text.
    frames(1);
    EXPECT_EQ(label->text, c.shown) << c.name;
  }
  // This flag is process-wide and is not tied to the engine or the scene, so it is put back by
  // hand.
  variable::VSCOM = false;
}

TEST_F(SceneComponents, UpDownSeaComesBackToItsHeightAfterEachCycle) {
  Object* buoy = nullptr;
  load([&](Object& root) {
    buoy = &element(root, "buoy");
    buoy->transform().set_local_position({0, 10, 0});
    buoy->add_component<UpDownSea>();
  });
  // A cycle at 60 frames a second: 30 steps of two frames up (60 frames), half a
  // second (30), 30 steps down (60), half a second (30).
  const std::pair<int, float> samples[] = {{61, 16}, {90, 10}, {90, 16}, {90, 10}};
  // The runs add up to frames 61, 151, 241 and 331 of a 180-frame cycle. Each lands just after a
  // movement ends, inside the half-second rest, so the height is steady: 6 units up at 61, back at
  // 10 by 151, and the same again one cycle later.
  for (auto [run, height] : samples) {
    frames(run);
    EXPECT_NEAR(buoy->transform().local_position().y, height, 1e-3) << engine().time().frame_count;
  }
}

TEST_F(SceneComponents, Program1CountsUpTo200AndNoFurther) {
  // A start below the limit, one exactly on it and one beyond it. From 195 the height ends at 199
  // within the ten frames; from 200 or 250 it keeps the scene's -7. The x position is left alone
  // in all three.
  for (int start : {195, 200, 250}) {
    Object* counter = nullptr;
    load([&](Object& root) {
      counter = &element(root, "counter");
      counter->transform().set_local_position({5, -7, 0});
      counter->add_component<program1>().BANGOU = start;
    });
    frames(10);
    float expected = start < 200 ? 199 : -7;
    EXPECT_FLOAT_EQ(counter->transform().local_position().y, expected) << start;
    EXPECT_FLOAT_EQ(counter->transform().local_position().x, 5);
  }
}

}  // namespace
}  // namespace shell::testing
