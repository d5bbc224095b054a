// The runner's pointer, key and service commands against a small UI fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "test_folder.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/services/network.hpp"
#include "platform/services/platform_info.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

// Writes what its element received into the label: "down 0", "drag 0 +120 -40", "up 0".
class recorder : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler,
                 public EndDragHandler {
  COMPONENT_CLASS(recorder)
 public:
  // Must be set before the first event or key, since say() uses it unchecked; build_pads sets it
  // as it adds the component. Both pads share one label, so its text gives the order of events
  // across the two.
  Text* label = nullptr;
  void on_pointer_down(const PointerEvent& e) override { say("down " + std::to_string(e.pointer_id)); }
  void on_pointer_up(const PointerEvent& e) override { say("up " + std::to_string(e.pointer_id)); }
  // Records nothing, so the label does not depend on how many frames a drag takes; on_end_drag
  // writes the whole distance once.
  void on_drag(const PointerEvent&) override {}
  void on_end_drag(const PointerEvent& e) override {
    // Measured from where the pointer went down, so it is the sum of all moves. The casts below
    // drop any fraction: 119.9 would be written as 119.
    Vec2 d = e.position - e.press_position;
    say("dragged " + std::to_string(static_cast<int>(d.x)) + " " + std::to_string(static_cast<int>(d.y)));
  }
  // Runs once a frame, so a held key adds one "space" for each pad and frame.
  void update() override {
    // Both pads hear the key.
    if (Keyboard* k = keyboard(); k && k->held(Key::space)) say("space");
  }

 private:
  // The comma goes before every entry but the first: "down 0" followed by "up 0" reads "down 0,up
  // 0".
  void say(const std::string& s) { label->text += (label->text.empty() ? "" : ",") + s; }
};

// Makes a square of 200 units. The callers place their elements at least 200 apart along one axis,
// so none overlaps another and a tap on one cannot land on its neighbour.
Object& element(Object& parent, const std::string& name, Vec2 at) {
  Object& o = parent.create_child(name);
  auto& rect = o.add_component<RectTransform>();
  rect.set_size({200, 200});
  rect.set_anchored_position(at);
  return o;
}

// The label is made before the pads because each recorder takes its address.
void build_pads(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  Object& label_object = element(canvas, "label", {0, 600});
  Text& label = label_object.add_component<Text>();
  for (auto [name, x] : {std::pair{"left", -300.0f}, std::pair{"right", 300.0f}}) {
    Object& pad = element(canvas, name, {x, 0});
    pad.add_component<Image>();
    pad.add_component<recorder>().label = &label;
  }
  Object& field = element(canvas, "name", {0, -600});
  field.add_component<Image>();
  // Leaves room for one more character after the three of "さくら", which lets the typing test see
  // the limit at work.
  field.add_component<InputField>().character_limit = 4;
  Object& locked = element(canvas, "locked", {0, -800});
  locked.add_component<Image>();
  locked.add_component<InputField>().interactable = false;
}
REGISTER_SCENE("runnerPads", build_pads);

class RunnerCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::test_folder("runner-");
    // A run that was stopped before TearDown may have left a prefs.json here, and its keys would
    // show up in the next test.
    std::filesystem::remove_all(folder_);
    options_.headless = true;
    options_.prefs_path = (folder_ / "prefs.json").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Plays a script in a new engine and returns the runner's status: 0 when all went well, 1 when a
  // step or expectation failed, 2 when a line was refused as malformed. The engine stays in
  // engine_ so that a test can look at its modules afterwards. out_ is not cleared between calls,
  // so a later search also sees the output of earlier plays in the same test.
  int play(const std::string& script) {
    engine_ = std::make_unique<Engine>();
    install_platform_modules(*engine_, options_);
    EXPECT_TRUE(engine_->load_scene_now("runnerPads"));
    ScenarioRunner runner(*engine_, out_);
    return runner.run(script, "pads.scn");
  }

  std::filesystem::path folder_;
  // Read again at each play, so a change made between two plays takes effect in the second.
  AppOptions options_;
  std::unique_ptr<Engine> engine_;
  std::ostringstream out_;
};

TEST_F(RunnerCommands, TapPressesAndReleasesAtTheCentre) {
  EXPECT_EQ(play("tap left\nexpect label text \"down 0,up 0\""), 0) << out_.str();
}

TEST_F(RunnerCommands, TwoPointersHoldTwoElementsAtOnce) {
  // The pointers go up in the reverse order of their presses, so mixing up their numbers or their
  // pads would change the label.
  EXPECT_EQ(play("down left 1\ndown right 2\nup right 2\nup left 1\n"
                 "expect label text \"down 1,down 2,up 2,up 1\""),
            0)
      << out_.str();
}

TEST_F(RunnerCommands, DragMovesByScreenPixelsThenReleases) {
  // The last number, 6, is a count of frames. The release is reported before the end of the drag,
  // hence "up" before "dragged".
  EXPECT_EQ(play("drag left 120 -40 6\nexpect label text \"down 0,up 0,dragged 120 -40\""), 0) << out_.str();
}

TEST_F(RunnerCommands, TwoHeldPointersDragAtOnce) {
  // Pointer 1 stays down with its 100 pixels while pointer 2 moves and lets go, so each distance
  // must be kept per pointer.
  EXPECT_EQ(play("down left 1\ndown right 2\nmove 1 100 0 4\nmove 2 -50 30\nrelease 2\nrelease 1\n"
                 "expect label text \"down 1,down 2,up 2,dragged -50 30,up 1,dragged 100 0\""),
            0)
      << out_.str();
  // The new engine has no pointer down. The line itself is well formed, so the status is 1 and not
  // 2.
  EXPECT_EQ(play("move 3 10 10"), 1);
  EXPECT_NE(out_.str().find("expected: pointer 3 down"), std::string::npos) << out_.str();
}

TEST_F(RunnerCommands, TypingGoesIntoAFieldAsAPlayerWouldType) {
  // The second typing adds to the first: three characters and a limit of 4 leave room for "a", and
  // "b" is dropped. The limit counts characters, as "さくら" alone takes 9 bytes in UTF-8.
  EXPECT_EQ(play("type name \"さくら\"\ntype name \"ab\"\nexpect name text \"さくらa\""), 0) << out_.str();
  EXPECT_EQ(play("type locked \"x\""), 1);
  EXPECT_NE(out_.str().find("found:    a field that is off or not interactable"), std::string::npos) << out_.str();
  // The label shows text but has no input field, so typing into it fails as well.
  EXPECT_EQ(play("type label \"x\""), 1);
}

TEST_F(RunnerCommands, ScreenshotsAreSkippedWithoutAWindow) {
  EXPECT_EQ(play("screenshot /tmp/never.png\nframes 1"), 0);
  EXPECT_NE(out_.str().find("screenshot /tmp/never.png: no window in a headless run; skipped"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

TEST_F(RunnerCommands, KeysAreHeldUntilReleased) {
  // Two frames with the key down, heard by two pads, give four entries; the two frames after the
  // release add none. The key's name is taken in capitals or small letters.
  EXPECT_EQ(play("key SPACE down\nframes 2\nkey space up\nframes 2\nexpect label text \"space,space,space,space\""), 0)
      << out_.str();
}

TEST_F(RunnerCommands, DragsAndMovesLongerThanADayAreRefusedBeforeAnyPress) {
  // At any rate below about 1157 frames a second, 100000000 frames last longer than a day (86400
  // s).
  EXPECT_EQ(play("drag left 10 0 100000000\n"), 2);
  EXPECT_NE(out_.str().find("100000000 frames is more than a day of virtual time"), std::string::npos) << out_.str();
  EXPECT_EQ(play("down left 1\nmove 1 10 0 2147483647\n"), 2);
  EXPECT_NE(out_.str().find("2147483647 frames is more than a day"), std::string::npos) << out_.str();
  EXPECT_EQ(engine_->scene().find("Canvas/label")->get_component<Text>()->text, "down 1");
}

TEST_F(RunnerCommands, PointersNeedAPlaceOnScreen) {
  EXPECT_EQ(play("tap Canvas/nothing"), 1);
  EXPECT_NE(out_.str().find("found:    none"), std::string::npos) << out_.str();
}

TEST_F(RunnerCommands, PreferencesAreSetCheckedPrintedAndSaved) {
  // The delete comes before the save, so Review must be missing from the file as well as from
  // memory.
  EXPECT_EQ(play("pref set ADSbool string 3\npref set Review int 24\npref set JumpGolfScore float 12.5\n"
                 "expect pref ADSbool 3\nexpect pref Review 24\nexpect pref JumpGolfScore 12.5\n"
                 "pref delete Review\nexpect absent Review\npref save\nprint prefs"),
            0)
      << out_.str();
  EXPECT_NE(out_.str().find("ADSbool (string) = 3\n"), std::string::npos) << out_.str();
  // A second store on the same path reads what reached the disk, not what the engine's own store
  // still holds.
  Preferences reloaded(folder_ / "prefs.json");
  EXPECT_EQ(reloaded.get_string("ADSbool"), "3");
  EXPECT_FALSE(reloaded.has_key("Review"));
}

TEST_F(RunnerCommands, PreferenceExpectationsReportWhatTheStoreHolds) {
  EXPECT_EQ(play("pref set unlock1 int 0\nexpect pref unlock1 1"), 1);
  EXPECT_NE(out_.str().find("found:    unlock1 = 0"), std::string::npos) << out_.str();
  // A key that was never set is reported as absent, not as 0 or an empty value.
  EXPECT_EQ(play("expect pref unlock2 1"), 1);
  EXPECT_NE(out_.str().find("found:    unlock2 absent"), std::string::npos) << out_.str();
  EXPECT_EQ(play("pref set Review int many"), 2);
  EXPECT_NE(out_.str().find("the value must be a whole number from -2147483648 to 2147483647, not \"many\""),
            std::string::npos)
      << out_.str();
  EXPECT_EQ(play("pref set Review long 1"), 2);
  // A NaN record never compares: non-finite floats are no value.
  for (const char* text : {"nan", "inf", "-inf", "infinity"}) {
    EXPECT_EQ(play(std::string("pref set JumpGolfScore float ") + text), 2) << text;
    EXPECT_NE(out_.str().find("the value must be a finite float, not \"" + std::string(text) + "\""),
              std::string::npos)
        << out_.str();
    // Each refused value must also leave nothing behind in the store of the engine that just ran.
    EXPECT_FALSE(engine_->module<Preferences>()->has_key("JumpGolfScore")) << text;
  }
}

TEST_F(RunnerCommands, NetworkAndPlatformOverrides) {
  EXPECT_EQ(play("online off\nplatform android"), 0) << out_.str();
  EXPECT_FALSE(engine_->module<Network>()->reachable());
  EXPECT_TRUE(engine_->module<PlatformInfo>()->is_android());
  EXPECT_EQ(play("online maybe"), 2);
  EXPECT_EQ(play("platform ios"), 2);
}

TEST_F(RunnerCommands, HeadlessRunsStartOnlineUnlessOffline) {
  // An empty script runs no command but still leaves a fully set up engine to look at.
  play("");
  EXPECT_TRUE(engine_->module<Network>()->reachable());
  options_.offline = true;
  play("");
  EXPECT_FALSE(engine_->module<Network>()->reachable());
}

}  // namespace
}  // namespace platform
