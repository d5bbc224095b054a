/*
 * Works out what to store and whether to prompt: 24 restarts at 0 with a prompt, 25 stays.
 */
#include "shell/review_count.hpp"

#include "shell/stored_count.hpp"

namespace shell {

ReviewEnableStep review_on_enable(std::optional<int> stored) {
  if (!stored) return {0, false};
  if (*stored != kReviewRated && *stored > 23) return {0, true};
  return {};
}

int review_on_start(int stored) { return stored == kReviewRated ? stored : count_up(stored); }

}  // namespace shell
