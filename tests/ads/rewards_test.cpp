// Rewarded videos through the stand-in menu: the three unlocks, the stop-ads
// pause with its countdown and watch counters, and the cases that must not hang.

#include "ads_fixture.hpp"

#include "ads/admob.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"
#include "shell/main_menu.hpp"
#include "shell/variable.hpp"

namespace ads_test {
namespace {

using namespace platform;

// Taps open the menu's reward and stop-ads windows, a video runs in simulated time, and the
// outcome is read back from the preferences, the labels and the buttons' raycast_target. The pause
// exists twice, as the static shell::main_menu::ADSSTOPTIME and as the preference of that name;
// tests write the static to shorten a pause instead of waiting 900 s. A running pause keeps the
// stopAds button blind, so a test that taps it again must first let the pause run out.
class Rewards : public AdsTest {};

TEST_F(Rewards, EachLockedGameIsUnlockedByTheVideoOfItsNetwork) {
  enter_menu();
  struct Case {
    const char* button;
    const char* key;
    const char* network;
  };
  // ADSbool starts at 5 so that its return to 0 shows the video reset it. The launch that follows
  // then counts as the first, which is why it takes the plain three seconds and shows no
  // interstitial.
  for (Case c : {Case{"button6", "unlock1", "Second Ad Network"}, Case{"button8", "unlock2", "First Ad Network"},
                 Case{"button9", "unlock3", "Second Ad Network"}}) {
    SCOPED_TRACE(c.button);
    std::string b = c.button, k = c.key;
    EXPECT_TRUE(play("scene ads_test_menu\nseconds 2\npref set ADSbool string 5\ntap " + b + R"(
      expect rewordWindow active
      tap rewordWindow/Play
      expect rewordWindow inactive
      seconds 1
      expect AdOverlay/Network text ")" + c.network + R"("
      seconds 5
      expect pref )" + k + R"( 1
      expect pref ADSbool 0
      expect )" + b + R"(/unlock inactive
      tap )" + b + R"(
      seconds 3.1
      expect scene ads_test_game
    )"));
  }
}

// Button8 is tapped first and its window closed, so a choice kept from that tap would set unlock2
// instead of unlock1.
TEST_F(Rewards, AnUnlockGoesToTheGameTappedLast) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    tap button8
    tap rewordWindow/Close
    tap button6
    tap rewordWindow/Play
    seconds 6
    expect pref unlock1 1
    expect pref unlock2 0
    tap button9
    tap rewordWindow/Play
    seconds 6
    expect pref unlock3 1
    expect button8/unlock active
  )"));
}

// The launch at the end is the real proof: it goes through after the plain wait, so neither
// abandoned video left a playing state that holds it.
TEST_F(Rewards, AVideoSkippedOrClosedEarlyUnlocksNothingAndHoldsNoLaunch) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    ads second skip
    tap button6
    tap rewordWindow/Play
    seconds 2
    expect state adsVIDEO.videoStart false
    expect pref unlock1 0
    # the first network's rewarded video closed by the viewer
    tap button8
    tap rewordWindow/Play
    seconds 1
    expect state ADMOB.PlayingVideo true
    tap AdOverlay/Close
    frames 2
    expect state ADMOB.PlayingVideo false
    expect pref unlock2 0
    tap button1
    seconds 3.1
    expect scene ads_test_game
  )"));
}

TEST_F(Rewards, TheFirstNetworksRewardedVideoOfflineOnlyHidesTheWindow) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    online off
    tap button8
    tap rewordWindow/Play
    expect rewordWindow inactive
    frames 5
    expect state ADMOB.PlayingVideo false
  )"));
}

TEST_F(Rewards, TheStopAdsVideoPausesAdsFor900SecondsAndCountsTheWatch) {
  enter_menu();
  ASSERT_TRUE(play(R"X(
    expect stopAds/▶ text "▶"
    expect stopAds/Text text "Stop Ads"
    tap stopAds
    expect AdsWindow active
    expect AdsWindow/Title text "Advertising pause"
    tap AdsWindow/Play
    seconds 6.5
    expect pref NEWrewardedWachTime 1
    expect pref ADSbool 0
    expect stopAds/▶ text ""
  )X"));
  // The countdown has stepped at most once since the grant.
  int granted = prefs().get_int("ADSSTOPTIME");
  // The moment of the first step is not fixed, so both values pass and the later checks are
  // relative to the one found.
  EXPECT_TRUE(granted == 900 || granted == 899) << granted;
  EXPECT_EQ(shell::main_menu::ADSSTOPTIME, granted);
  EXPECT_FALSE(engine.scene().find("stopAds")->get_component<Image>()->raycast_target);
  // Ten steps later the label trails the stored seconds by one.
  ASSERT_TRUE(play("seconds 10"));
  EXPECT_EQ(prefs().get_int("ADSSTOPTIME"), granted - 10);
  // With 900 granted, the preference holds 890 here and the label reads 891.
  EXPECT_TRUE(play("expect \"stopAds/Text (1)\" text \"" + std::to_string(granted - 9) + "\""));
}

TEST_F(Rewards, TheCountdownEndsWithTheButtonLiveAndTreatsANegativePauseAsNone) {
  enter_menu();
  shell::main_menu::ADSSTOPTIME = 2;
  // Starting from 2, the stored value is already 0 after 1.1 s while the label still shows 1; the
  // button comes back in the following second.
  ASSERT_TRUE(play("seconds 1.1\nexpect pref ADSSTOPTIME 0\nexpect \"stopAds/Text (1)\" text \"1\"\nseconds 1\n"
                   "expect stopAds/▶ text \"▶\""));
  EXPECT_TRUE(engine.scene().find("stopAds")->get_component<Image>()->raycast_target);
  // A negative value must be set to 0 rather than counted further down, and the button must stay
  // live.
  shell::main_menu::ADSSTOPTIME = -40;
  ASSERT_TRUE(play("seconds 1.1"));
  EXPECT_EQ(shell::main_menu::ADSSTOPTIME, 0);
  EXPECT_TRUE(engine.scene().find("stopAds")->get_component<Image>()->raycast_target);
}

TEST_F(Rewards, WatchCountersStopAtTheirCapsAndTheWindowThenSaysAdsAreRemoved) {
  enter_menu();
  struct Case {
    const char* setup;
    const char* after;
  };
  // The older counter goes from 2 to its cap of 3 and the newer from 9 to its cap of 10. In the
  // last case both keys are absent, and a watched video must not create the newer one.
  for (Case c : {Case{"pref set rewardedWachTime int 2", "expect pref rewardedWachTime 3"},
                 Case{"pref set NEWrewardedWachTime int 9", "expect pref NEWrewardedWachTime 10"},
                 Case{"pref delete NEWrewardedWachTime", "expect absent NEWrewardedWachTime"}}) {
    SCOPED_TRACE(c.setup);
    shell::main_menu::ADSSTOPTIME = 1;  // its last step makes the button live again
    ASSERT_TRUE(play("seconds 1.1"));
    // Both counters are reset before the case's own setup line, which therefore has the last word.
    EXPECT_TRUE(play(std::string("pref delete rewardedWachTime\npref set NEWrewardedWachTime int 0\n") + c.setup +
                     "\ntap stopAds\ntap AdsWindow/Play\nseconds 6.5\nexpect pref ADSbool 0\n" + c.after));
  }
  // The last pass granted a new pause, and the tap on stopAds below needs a live button.
  shell::main_menu::ADSSTOPTIME = 1;
  EXPECT_TRUE(play(R"(
    seconds 1.1
    pref set NEWrewardedWachTime int 10
    pref set Lang_ini int 1
    tap stopAds
    expect AdsWindow/Title text ""
    expect AdsWindow/Body text "広告は削除されました"
    expect AdsWindow/Play inactive
    tap AdsWindow/Close
    expect AdsWindow inactive
  )"));
}

// Lang_ini changes without the menu being entered again, so the texts have to be chosen whenever a
// window opens. At ten watches, language 4 still shows its usual title and Play, while language 5
// shows the removal text.
TEST_F(Rewards, WindowTextsFollowTheStoredLanguage) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    pref set Lang_ini int 5
    tap stopAds
    expect AdsWindow/Title text "광고 일시 중지 및 삭제"
    tap AdsWindow/Close
    pref set Lang_ini int 2
    tap stopAds
    expect AdsWindow/Body text "Saat saya melihat iklan,\nsaya tidak melihat iklan video yang diputar selama bermain game selama\n(15 menit waktu dalam game).\n\n* Bila dilihat 10 kali Iklan akan dihapus"
    tap AdsWindow/Close
    tap button6
    expect rewordWindow/Title text "Tonton video iklannya,\nAktifkan permainannya"
    tap rewordWindow/Close
    pref set Lang_ini int 4
    pref set NEWrewardedWachTime int 10
    tap stopAds
    expect AdsWindow/Title text "Jeda iklan"
    expect AdsWindow/Play active
    tap AdsWindow/Close
    pref set Lang_ini int 5
    tap stopAds
    expect AdsWindow/Body text "Ads have been removed"
  )"));
}

TEST_F(Rewards, TheWindowsLeaveOnePlayerBlindsInPlaceAndReleaseWhatTheyBlinded) {
  enter_menu();
  shell::variable::VSCOM = true;
  // These three are blinded before any window opens, so closing a window must not make them live.
  for (const char* name : {"button5", "button7", "button9"})
    engine.scene().find(name)->get_component<Image>()->raycast_target = false;
  auto hits = [&](const char* name) { return engine.scene().find(name)->get_component<Image>()->raycast_target; };
  // Play has to come last: its video grants a pause that leaves stopAds blind, and a further pass
  // could not open the window.
  for (const char* control : {"AdsWindow/Close", "AdsWindow/Play"}) {
    SCOPED_TRACE(control);
    ASSERT_TRUE(play(std::string("tap stopAds\ntap ") + control + "\nseconds 7"));
    // (the pause the video grants keeps "stopAds" blind on its own)
    for (const char* name : {"button1", "button6", "button8"}) EXPECT_TRUE(hits(name)) << name;
    for (const char* name : {"button5", "button7", "button9"}) EXPECT_FALSE(hits(name)) << name;
  }
  // An open reward window blinds the controls behind it, and Play must release them at once,
  // without waiting for the video.
  ASSERT_TRUE(play("tap button6"));
  EXPECT_FALSE(hits("switch1P2P"));
  ASSERT_TRUE(play("tap rewordWindow/Play"));
  for (const char* name : {"switch1P2P", "language", "settings"}) EXPECT_TRUE(hits(name)) << name;
}

TEST_F(Rewards, AMissingLockIconIsSkippedAndTheUnlockIsStillSaved) {
  enter_menu();
  engine.scene().find("button9/unlock")->set_active(false);
  ASSERT_TRUE(play("tap button9\ntap rewordWindow/Play\nseconds 6"));
  // A second Preferences object on the same file shows that the unlock was written out and is not
  // just held in memory.
  Preferences reread(prefs().file());
  EXPECT_EQ(reread.get_int("unlock3"), 1);
  EXPECT_EQ(reread.get_string("ADSbool"), "0");
}

// The unlock is stored before the menu is entered, since entry is when the lock icons are set.
// Here the icon's Image is disabled, whereas a video unlocking a game in the open menu leaves the
// icon object inactive.
TEST_F(Rewards, AnUnlockedGameShowsNoLockWhenTheMenuIsEntered) {
  ASSERT_TRUE(play("pref set unlock2 int 1\npref set ADSbool string 2"));
  enter_menu();
  EXPECT_FALSE(engine.scene().find("button8/unlock")->get_component<Image>()->enabled());
  EXPECT_TRUE(engine.scene().find("button6/unlock")->get_component<Image>()->enabled());
}

}  // namespace
}  // namespace ads_test
