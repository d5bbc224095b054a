#pragma once
// The review prompt's visit counter under "Review": 0 to 24 counts visits
// since the last prompt, 25 marks a given rating.

#include <optional>

namespace shell {

inline constexpr int kReviewRated = 25;

struct ReviewEnableStep {
  std::optional<int> store;  // a value to write under "Review"
  bool show_prompt = false;
};

// When the menu's first button is enabled: creates the counter, or restarts it and prompts once it passed 23.
ReviewEnableStep review_on_enable(std::optional<int> stored);
// Before its first frame: counts the visit unless a rating was given.
int review_on_start(int stored);

}  // namespace shell
