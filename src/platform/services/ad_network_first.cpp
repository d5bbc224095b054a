/*
 * Simulates an ad network whose ads are components: they register in awake, queue loads with a due
 * time and hear the results through their handlers. pointer_phase drives it all, first the outbox,
 * then the due loads, then the playing video. Handlers may destroy ads or start new loads and
 * videos, so ad pointers are checked against ads_ before each use. forget cuts the links between
 * an ad and the network when the ad goes away.
 */
#include "platform/services/ad_network_first.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/services/module_lookup.hpp"
#include "platform/services/network.hpp"

namespace platform {

FirstNetworkAd::~FirstNetworkAd() {
  // component_destroying may have called forget already; that cleared network_, so nothing is done
  // twice.
  if (network_) network_->forget(*this);
}

void FirstNetworkAd::awake() {
  network_ = engine().module<FirstAdNetwork>();
  if (!network_) {
    log_error("the ad object \"", object().name(), "\" finds no first ad network; it will never load");
    return;
  }
  network_->ads_.push_back(this);
}

void FirstNetworkAd::start() {
  if (load_on_start) load();
}

void FirstNetworkAd::load() {
  if (network_) network_->request_load(*this);
}

bool FirstNetworkAd::show_if_loaded() { return network_ && network_->show(*this); }

void FirstNetworkAd::discard() {
  loaded_ = false;
  if (network_) network_->drop_loads(*this);
}

void FirstAdNetwork::set_fill(AdFill fill) {
  settings_.fill = fill;
  if (fill == AdFill::ready) {
    // Only brings times forward: at 10, a load due at 12 becomes due at 10, and one due at 8
    // stays. The answers still wait for the next pointer_phase.
    for (Load& l : loads_) l.due = std::min(l.due, now());
  } else {
    // Loads in flight stay queued and are answered, or held, by the new fill.
    for (FirstNetworkAd* ad : ads_) ad->loaded_ = false;
  }
}

void FirstAdNetwork::initialize(std::function<void()> on_done) {
  // An empty function is not posted, since calling it on delivery would throw.
  if (on_done) outbox_.post(std::move(on_done));
}

FirstNetworkAd* FirstAdNetwork::find_ad(std::string_view name) const {
  // Among active objects with the same name, the one that woke first is returned.
  for (FirstNetworkAd* ad : ads_)
    if (ad->object().name() == name && ad->object().active_in_hierarchy() && !ad->object().destroying()) return ad;
  return nullptr;
}

void FirstAdNetwork::close_ad() {
  if (playing_) playing_->close();
}

void FirstAdNetwork::request_load(FirstNetworkAd& ad) {
  // A second request does not move the due time: with a load time of 1, requests at 10 and 10.5
  // share one answer at 11.
  bool in_flight = std::any_of(loads_.begin(), loads_.end(), [&](const Load& l) { return l.ad == &ad; });
  if (!in_flight) loads_.push_back({&ad, now() + settings_.load_seconds});
}

bool FirstAdNetwork::show(FirstNetworkAd& ad) {
  if (!ad.loaded_ || playing_) return false;
  ad.loaded_ = false;  // an ad is shown once
  playing_ = std::make_unique<AdPlayback>(kName, ad.object().name(), settings_, now());
  playing_ad_ = &ad;
  // advance_video sends on_opened later, so the handler does not run inside the call to show.
  opened_sent_ = false;
  return true;
}

void FirstAdNetwork::forget(FirstNetworkAd& ad) {
  ads_.erase(std::remove(ads_.begin(), ads_.end(), &ad), ads_.end());
  drop_loads(ad);
  if (playing_ad_ == &ad) playing_ad_ = nullptr;  // the video plays on, unheard
  ad.network_ = nullptr;
}

void FirstAdNetwork::drop_loads(FirstNetworkAd& ad) {
  loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [&](const Load& l) { return l.ad == &ad; }), loads_.end());
}

// Compares addresses only and does not read through the pointer, so it can be asked about an ad
// that is already gone.
bool FirstAdNetwork::live(const FirstNetworkAd* ad) const {
  return ad && std::find(ads_.begin(), ads_.end(), ad) != ads_.end();
}

void FirstAdNetwork::pointer_phase() {
  outbox_.deliver();
  double t = now();
  // Loads are answered before the video moves, so a video shown from on_loaded opens in the same
  // phase.
  answer_due_loads(t);
  advance_video(t);
}

void FirstAdNetwork::component_destroying(Component& component) {
  if (auto* ad = dynamic_cast<FirstNetworkAd*>(&component); ad && ad->network_ == this) forget(*ad);
}

void FirstAdNetwork::answer_due_loads(double t) {
  if (settings_.fill == AdFill::unready) return;
  // Due loads leave loads_ before any handler runs, because a handler may request or discard loads
  // and so change that list.
  std::vector<FirstNetworkAd*> due;
  auto keep = std::remove_if(loads_.begin(), loads_.end(), [&](const Load& l) {
    if (l.due > t + 1e-9) return false;
    due.push_back(l.ad);
    return true;
  });
  loads_.erase(keep, loads_.end());
  // An engine without a Network module counts as online.
  Network* net = engine_ ? engine_->module<Network>() : nullptr;
  bool online = !net || net->reachable();
  for (FirstNetworkAd* ad : due) {
    // A handler of an earlier answer may have destroyed this ad.
    if (!live(ad)) continue;
    if (online && settings_.fill == AdFill::ready) {
      ad->loaded_ = true;
      if (ad->on_loaded) ad->on_loaded();
    } else {
      ad->loaded_ = false;
      if (ad->on_failed_to_load) ad->on_failed_to_load(online ? "no fill" : "network unreachable");
    }
  }
}

void FirstAdNetwork::advance_video(double t) {
  if (!playing_) return;
  if (!opened_sent_) {
    opened_sent_ = true;
    if (live(playing_ad_) && playing_ad_->on_opened) playing_ad_->on_opened();
    if (!playing_) return;
  }
  if (!playing_->advance(t)) return;
  // Cleared first, so the handlers may show the next ad.
  AdOutcome result = playing_->result();
  FirstNetworkAd* ad = std::exchange(playing_ad_, nullptr);
  playing_.reset();
  if (!live(ad)) return;
  // Only a rewarded ad watched to its end earns the reward, and it is told before the close. The
  // reward handler may destroy the ad, hence the second live check.
  if (result == AdOutcome::finished && ad->format == AdFormat::rewarded && ad->on_reward_earned) ad->on_reward_earned();
  if (live(ad) && ad->on_closed) ad->on_closed();
}

double FirstAdNetwork::now() const { return engine_ ? engine_->time().unscaled_time : 0; }

FirstAdNetwork& first_ad_network() { return required_module<FirstAdNetwork>("first ad network"); }

}  // namespace platform
