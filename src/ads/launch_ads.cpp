/*
 * Runs as a chain of coroutines in which waitTime awaits each stage before it loads the game. The
 * stages share no data of their own: they poll the playing flags that the two network wrappers
 * set. The wrappers are looked up again at each check, and a missing one counts as not playing, so
 * the game still loads without it.
 */
#include "ads/launch_ads.hpp"

#include "ads/ad_keys.hpp"
#include "ads/admob.hpp"
#include "ads/ads_video.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/network.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace ads {

using namespace platform;

namespace {
constexpr double kConnectStep = 0.7;   // real seconds
constexpr double kPlainLaunchWait = 3;  // real seconds
constexpr int kFirstNetworkLaunch = 3;
constexpr int kSecondNetworkLaunch = 7;
}  // namespace

bool video_playing() {
  ADMOB* admob = ADMOB::find();
  adsVIDEO* video = adsVIDEO::find();
  return (admob && (admob->PlayingVideo || admob->PlayingInterstitialVideo)) || (video && video->videoStart);
}

// gameName is taken by value because the coroutine outlives the call; a reference to a caller's
// temporary would dangle after the first wait.
Routine waitTime(Component& host, std::string gameName) {
  // Without the key there is neither an ad nor the 3 s wait. The same holds at launch 3, or from 7
  // on, once the watch cap is reached.
  if (prefs().has_key("ADSbool")) {
    int launch = launch_count();
    if (launch == kFirstNetworkLaunch) {
      if (!watch_cap_reached()) {
        co_await host.start_routine("NetworkCheck", NetworkCheck());
        co_await host.start_routine("AdsStart", AdsStart(host));
      }
    } else if (launch < kSecondNetworkLaunch) {
      co_await wait_real_seconds(kPlainLaunchWait);
    } else if (!watch_cap_reached()) {
      co_await host.start_routine("NetworkCheck", NetworkCheck());
      co_await host.start_routine("AdsStart2", AdsStart2(host));
    }
  }
  // Also catches a video that began after the stage's own wait had ended.
  if (video_playing()) co_await wait_while(video_playing);
  else co_await wait_frames(1);
  engine().load_scene(gameName);
  host.stop_routine("waitTime");
}

Routine NetworkCheck() {
  Object* indicator = engine().scene().find_with_tag("Connect");
  Image* image = indicator ? indicator->get_component<Image>() : nullptr;
  Object* label_object = indicator ? indicator->find_child("Text") : nullptr;
  Text* label = label_object ? label_object->get_component<Text>() : nullptr;
  auto show = [&](bool on) {
    if (image) image->set_enabled(on);
    if (label) label->set_enabled(on);
  };
  for (int step = 0;; ++step) {
    if (network().reachable()) {
      co_await wait_frames(2);
      show(false);
      co_await wait_real_seconds(kConnectStep);
      co_return;
    }
    if (image && !image->enabled()) show(true);
    static constexpr const char* kDots[] = {nullptr, "Connecting.", "Connecting..", "Connecting..."};
    // Steps 1, 2 and 3 write one, two and three dots. Step 4 becomes 0, which writes nothing, and
    // the loop's increment then gives 1, so a round takes 4 x 0.7 = 2.8 s.
    if (step == 4) step = 0;  // the three dots stay one step more
    else if (step > 0 && label) label->text = kDots[step];
    co_await wait_real_seconds(kConnectStep);
  }
}

Routine AdsStart(Component& host) {
  if (ADMOB* admob = ADMOB::find()) admob->InterstitialStart();
  co_await wait_frames(1);
  co_await host.start_routine("NewADMOBwait", NewADMOBwait());
  co_await wait_frames(1);
}

Routine NewADMOBwait() {
  for (;;) {
    co_await wait_frames(3);
    ADMOB* admob = ADMOB::find();
    if (!admob || !admob->PlayingInterstitialVideo) co_return;
  }
}

Routine AdsStart2(Component& host) {
  if (adsVIDEO* video = adsVIDEO::find()) video->showADS("Android_Interstitial2");
  co_await wait_frames(1);
  co_await host.start_routine("NewAdswait", NewAdswait());
  co_await wait_frames(1);
}

Routine NewAdswait() {
  for (;;) {
    adsVIDEO* video = adsVIDEO::find();
    // The flag is read before the five frames pass, so the routine ends five frames after first
    // seeing it clear. If showADS only re-initialised the network, the flag stays clear and one
    // round is enough.
    bool was_clear = !video || !video->videoStart;
    co_await wait_frames(5);
    if (was_clear) co_return;
  }
}

}  // namespace ads
