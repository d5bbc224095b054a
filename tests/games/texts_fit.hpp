#pragma once
// Fails the running test for every text cut short by its box since the last
// look, so each fixture that plays scenes catches one as it is shown.

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/render/text_fit_check.hpp"

namespace games::testing {

inline void expect_texts_fit(platform::Engine& engine) {
  if (auto* texts = engine.module<platform::TextFitCheck>())
    for (const std::string& report : texts->take_reports()) ADD_FAILURE() << "a text is cut: " << report;
}

}  // namespace games::testing
