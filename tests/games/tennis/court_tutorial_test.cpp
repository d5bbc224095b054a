// The court-tennis tutorial keeps each of its texts on screen, readable,
// for the whole of its step, on both halves of the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "court_fixture.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/tennis/court_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using shell::variable;

class CourtTutorial : public CourtTest {};

TEST_F(CourtTutorial, EachTextStaysReadableThroughItsStep) {
  load(0);
  find("button0").get_component<baseball::menuball3D>()->on_pointer_down({});
  // Seconds each text's step waits after showing it.
  const double step[] = {5, 4, 7, 6, 7, 5, 5, 3, 4, 7, 6, 5, 3, 5, 5, 4};
  struct Shown {
    std::string text;
    int frames = 0;  // at full size on both halves
  };
  std::vector<Shown> seen;
  for (int f = 0; f < 60 * 130 && variable::GameStart >= court::phase::tutorial; ++f) {
    frames(1);
    auto label = [&](const char* panel) -> platform::Object& { return *find(panel).find_child("Text1"); };
    platform::Object &near = label("Panel2"), &far = label("Panel1");
    const std::string& text = near.get_component<platform::Text>()->text;
    if (text.empty()) continue;
    if (seen.empty() || seen.back().text != text) seen.push_back({text});
    // The labels pop in and out by their scale: at full size they read.
    bool in = near.transform().local_scale().x > 0.99f && far.transform().local_scale().x > 0.99f;
    if (in) ++seen.back().frames;
  }
  ASSERT_EQ(seen.size(), std::size(step));
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(seen[i].text);
    // All of its step but the pop-in.
    EXPECT_GE(seen[i].frames, (step[i] - 0.6) * 60) << "T" << i + 1;
  }
}

}  // namespace
}  // namespace games::tennis::testing
