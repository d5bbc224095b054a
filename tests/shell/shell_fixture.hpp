#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, and
// scene builders that tests may put in place for a while.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "test_folder.hpp"
#include "games/texts_fit.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"

namespace shell::testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    folder_ = test_support::test_folder("shell-test-");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    start_engine();
  }
  ~ShellTest() override {
    engine_.reset();
    for (auto& [name, builder] : replaced_) platform::SceneRegistry::instance().add(name, builder);
    std::filesystem::remove_all(folder_);
  }

  // A new process on the same store: the engine and the process-wide state start over.
  void start_engine();

  // Registers a builder under a name until the test ends.
  void put_scene(const std::string& name, platform::SceneBuilder builder) {
    if (!replaced_.count(name))
      if (const platform::SceneBuilder* old = platform::SceneRegistry::instance().find(name))
        replaced_[name] = *old;
    platform::SceneRegistry::instance().add(name, std::move(builder));
  }

  platform::Engine& engine() { return *engine_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine_->frame(1.0 / 60);
      games::testing::expect_texts_fit(*engine_);
    }
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  platform::Object& find(const std::string& name);
  // Press and release at the centre of an active UI element.
  void tap(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
  std::map<std::string, platform::SceneBuilder> replaced_;
};

}  // namespace shell::testing
