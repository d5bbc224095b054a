/*
 * Simulates a video ad network whose placements go from idle through loading to ready, and load
 * again after each show. initialize starts the loads; pointer_phase then delivers queued events,
 * answers due loads and moves the video on. Events reach the listeners through tell, which allows
 * for handlers that add or remove listeners. Listeners are held as raw pointers, so each must be
 * removed before it is destroyed.
 */
#include "platform/services/ad_network_second.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/services/module_lookup.hpp"
#include "platform/services/network.hpp"

namespace platform {

SecondAdNetwork::SecondAdNetwork(AdNetworkSettings settings, std::vector<std::string> placements)
    : settings_(std::move(settings)) {
  for (auto& id : placements) placements_.push_back({std::move(id)});
}

// Listeners removed by an earlier listener's handler are not called.
template <class F>
void SecondAdNetwork::tell(F&& f) {
  // Walks a copy, so handlers may change listeners_ during the loop. A listener added by a handler
  // first hears the next event.
  auto listeners = listeners_;
  for (SecondAdListener* l : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) f(*l);
}

void SecondAdNetwork::set_fill(AdFill fill) {
  settings_.fill = fill;
  for (Placement& p : placements_) {
    if (fill == AdFill::ready && p.state == State::loading) p.due = std::min(p.due, now());
    // A dropped video goes back to loading with a full load time; under unready it then stays
    // there until the fill changes.
    if (fill != AdFill::ready && p.state == State::ready) begin_load(p, now());
  }
}

void SecondAdNetwork::initialize(const std::string& game_id, bool test_mode) {
  if (game_id.empty()) {
    outbox_.post([this] { tell([](SecondAdListener& l) { l.on_ad_error("no game identifier"); }); });
    return;
  }
  initialized_ = true;
  test_mode_ = test_mode;
  // Placements already loading keep their due time. Those left idle by a failed fill get their
  // next try here.
  for (Placement& p : placements_)
    if (p.state == State::idle) begin_load(p, now());
}

void SecondAdNetwork::add_listener(SecondAdListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void SecondAdNetwork::remove_listener(SecondAdListener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

bool SecondAdNetwork::is_ready() const { return !placements_.empty() && placements_.front().state == State::ready; }

bool SecondAdNetwork::is_ready(std::string_view placement) const {
  const Placement* p = find(placement);
  return p && p->state == State::ready;
}

void SecondAdNetwork::show(const std::string& placement) {
  Placement* p = find(placement);
  if (!p || p->state != State::ready || playing_) {
    // placement is captured by value because the event runs after this call has returned. A video
    // already on screen is not disturbed.
    outbox_.post([this, placement] { tell([&](SecondAdListener& l) { l.on_ad_finish(placement, AdOutcome::failed); }); });
    return;
  }
  p->state = State::idle;  // loads its next video once this one ends
  playing_ = std::make_unique<AdPlayback>(kName, placement, settings_, now());
  start_sent_ = false;
}

void SecondAdNetwork::close_ad() {
  // Only marks the video as closed; the next advance_video ends it and reports the finish.
  if (playing_) playing_->close();
}

void SecondAdNetwork::pointer_phase() {
  outbox_.deliver();
  double t = now();
  answer_due_loads(t);
  advance_video(t);
}

SecondAdNetwork::Placement* SecondAdNetwork::find(std::string_view id) {
  for (Placement& p : placements_)
    if (p.id == id) return &p;
  return nullptr;
}

const SecondAdNetwork::Placement* SecondAdNetwork::find(std::string_view id) const {
  // The cast is sound because the other overload changes nothing, and the result is handed back as
  // const.
  return const_cast<SecondAdNetwork*>(this)->find(id);
}

void SecondAdNetwork::begin_load(Placement& p, double t) {
  p.state = State::loading;
  p.due = t + settings_.load_seconds;
}

void SecondAdNetwork::answer_due_loads(double t) {
  if (!initialized_ || settings_.fill == AdFill::unready) return;
  Network* net = engine_ ? engine_->module<Network>() : nullptr;
  bool online = !net || net->reachable();
  // Listeners are called inside this loop. It stays valid because placements_ gets its elements in
  // the constructor and is not resized later.
  for (Placement& p : placements_) {
    if (p.state != State::loading || p.due > t + 1e-9) continue;
    if (!online) {
      p.due = t + settings_.load_seconds;  // tries again once back online
    } else if (settings_.fill == AdFill::fail) {
      p.state = State::idle;
      std::string message = "no fill for " + p.id;
      tell([&](SecondAdListener& l) { l.on_ad_error(message); });
    } else {
      // Set before the listeners hear of it, so a handler of on_ad_ready can show the placement at
      // once.
      p.state = State::ready;
      std::string id = p.id;
      tell([&](SecondAdListener& l) { l.on_ad_ready(id); });
    }
  }
}

void SecondAdNetwork::advance_video(double t) {
  if (!playing_) return;
  if (!start_sent_) {
    // The start is told on the first phase after show, but the video's time has been running since
    // show itself.
    start_sent_ = true;
    std::string id = playing_->unit();
    tell([&](SecondAdListener& l) { l.on_ad_start(id); });
    if (!playing_) return;
  }
  if (!playing_->advance(t)) return;
  std::string id = playing_->unit();
  AdOutcome result = playing_->result();
  playing_.reset();  // first, so a listener may show the next video
  // The reload begins before the finish is told, so a listener that shows the same placement from
  // on_ad_finish finds it loading and gets failed. Another placement that is ready can be shown
  // there.
  if (Placement* p = find(id)) begin_load(*p, t);
  tell([&](SecondAdListener& l) { l.on_ad_finish(id, result); });
}

// Without an engine the clock stands at 0.
double SecondAdNetwork::now() const { return engine_ ? engine_->time().unscaled_time : 0; }

SecondAdNetwork& second_ad_network() { return required_module<SecondAdNetwork>("second ad network"); }

}  // namespace platform
