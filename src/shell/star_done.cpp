/*
 * Sends the rating once a star has been chosen. The button ignores taps from the moment it is
 * enabled until a star's handler fills st and turns its raycast target on. A tap then saves the
 * rated mark, hides the prompt and sends the event.
 */
#include "shell/star_done.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"
#include "shell/review_count.hpp"

namespace shell {

using namespace platform;

namespace {

// The stars of the last rating sent in this run, for scenario checks.
std::string last_rating() {
  Engine* e = Engine::current();
  Analytics* a = e ? e->module<Analytics>() : nullptr;
  if (!a) return "";
  // Walks from the newest event back, so the first match is the last rating.
  for (auto it = a->events().rbegin(); it != a->events().rend(); ++it)
    if (it->name == "評価") return it->values.value("評価", std::string());
  return "";
}

const StateRegistration kRatingState("analytics.評価", last_rating);

}  // namespace

void starDone::on_enable() {
  if (auto* image = object().get_component<Image>()) image->raycast_target = false;
}

void starDone::on_pointer_down(const PointerEvent&) {
  // No star chosen means nothing is saved or sent, and the prompt stays open.
  if (st.empty()) return;
  prefs().set_int("Review", kReviewRated);
  prefs().save();
  if (Object* prompt = object().parent()) prompt->set_active(false);
  dictionary["評価"] = st;
  analytics().custom_event("評価", dictionary);
  // Emptying st keeps another tap from sending the same rating twice.
  st.clear();
}

}  // namespace shell
