// Every scene, played through its menus, tutorials, play and result in each
// language, shows every text whole: none is cut short by its box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "games/every_scene_walk.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::testing {
namespace {

// A walk in one language, so that the walks of all languages run side by side.
class EverySceneTextFit : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(EverySceneTextFit, ShowsNoCutText) {
  const auto& [walk, language] = GetParam();
  WalkResult result = walk_scene(walk, language);
  EXPECT_EQ(result.broken, "") << walk << " does not play through in language " << language;
  for (const std::string& cut : result.cut) ADD_FAILURE() << cut;
  for (const std::string& scene : scenes_named_by(walk))
    EXPECT_TRUE(result.scenes.count(scene)) << walk << " in language " << language << " never shows " << scene;
}

std::string test_name(const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
  const auto& [walk, language] = info.param;
  std::string name = walk.substr(0, walk.rfind('.'));
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name + "_in_language_" + std::to_string(language);
}

INSTANTIATE_TEST_SUITE_P(Walks, EverySceneTextFit,
                         ::testing::Combine(::testing::ValuesIn(every_scene_walks()), ::testing::ValuesIn(kLanguages)),
                         test_name);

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
