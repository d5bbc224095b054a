#pragma once
// The launch-ad policy: between the tap on a game button and the load of its
// scene, decides by the launch counter "ADSbool" whether an interstitial is
// shown and from which network, waits for it, then loads the game.
//
// Each routine runs on the tapped button's component and starts the next ones
// by name on it, so they can be stopped by name. The main menu starts the first:
//   start_routine("waitTime", ads::waitTime(*this, gameName));

#include <string>

#include "platform/core/component.hpp"

namespace ads {

// Launch 3: the first network's interstitial; launch 7 and later: the second's;
// neither once the watch cap is reached; launches 1, 2 and 4 to 6 wait 3 s of
// real time. Then, once no video plays, loads gameName and stops itself by name.
platform::Routine waitTime(platform::Component& host, std::string gameName);
// Waits, with no time limit, until the device is online, stepping the
// "Connecting" indicator (tag "Connect", label "Text") every 0.7 s of real time.
platform::Routine NetworkCheck();
// The first network's interstitial, to its end.
platform::Routine AdsStart(platform::Component& host);
platform::Routine NewADMOBwait();
// The second network's interstitial, to its end.
platform::Routine AdsStart2(platform::Component& host);
platform::Routine NewAdswait();

// A video of either network is on screen or asked for.
bool video_playing();

}  // namespace ads
