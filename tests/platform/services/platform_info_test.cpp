/*
 * Checks that the platform starts as desktop, can be switched at run time, and that its names
 * convert back to the same values.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/services/platform_info.hpp"

using namespace platform;

namespace {

TEST(PlatformInfo, ADesktopBuildIsDesktopUntilToldOtherwise) {
  Engine engine;
  engine.add_module<PlatformInfo>();
  EXPECT_EQ(platform_info().platform(), Platform::desktop);
  EXPECT_FALSE(platform_info().is_android());
  platform_info().set_platform(Platform::android);
  EXPECT_TRUE(platform_info().is_android());
}

TEST(PlatformInfo, NamesReadBack) {
  for (Platform p : {Platform::desktop, Platform::android}) EXPECT_EQ(parse_platform(platform_name(p)), p);
  EXPECT_EQ(parse_platform("ios"), std::nullopt);
  // Names must match in case as well; unknown text gives nullopt, not a default.
  EXPECT_EQ(parse_platform("Android"), std::nullopt);
}

}  // namespace
