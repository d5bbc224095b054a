// Every scene, played through its menus, tutorials, play and result in each
// language, shows every text whole: none is cut short by its box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "games/every_scene_walk.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::testing {
namespace {

class EverySceneTextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySceneTextFit, ShowsNoCutTextInAnyLanguage) {
  const std::string& walk = GetParam();
  for (int language : kLanguages) {
    WalkResult result = walk_scene(walk, language);
    EXPECT_EQ(result.broken, "") << walk << " does not play through in language " << language;
    for (const std::string& cut : result.cut) ADD_FAILURE() << cut;
    EXPECT_TRUE(result.found.empty());
    for (const std::string& scene : scenes_named_by(walk))
      EXPECT_TRUE(result.scenes.count(scene)) << walk << " in language " << language << " never shows " << scene;
  }
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.rfind('.'));
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Walks, EverySceneTextFit, ::testing::ValuesIn(every_scene_walks()), test_name);

TEST(EverySceneWalks, TogetherPlayEveryScene) {
  std::set<std::string> walked{"mainMenu"};  // where each walk starts
  for (const std::string& walk : every_scene_walks()) walked.merge(scenes_named_by(walk));
  // Scenes that tests of this program build for their own fixtures.
  const std::set<std::string> fixtures{"ads_test_menu", "ads_test_game", "cutBannerFixture"};
  for (const std::string& scene : platform::SceneRegistry::instance().names())
    if (!fixtures.count(scene)) {
      EXPECT_TRUE(walked.count(scene)) << "no walk plays " << scene;
    }
}

}  // namespace
}  // namespace games::testing
