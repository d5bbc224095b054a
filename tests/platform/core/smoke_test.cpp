/*
 * Builds an engine with its defaults and checks that no frame has been counted yet.
 */
#include <gtest/gtest.h>
#include "platform/core/engine.hpp"
TEST(Smoke, Builds) { platform::Engine e; EXPECT_EQ(e.time().frame_count, 0); }
