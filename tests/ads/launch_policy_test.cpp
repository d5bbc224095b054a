// The launch cycle through the stand-in menu: which launch shows which
// network's interstitial, how long each waits, and the launch counter after it.

#include "ads_fixture.hpp"

namespace ads_test {
namespace {

class LaunchPolicy : public AdsTest {};

// The checks at 2.9 s and 3.1 s bracket the plain wait. On the ad launch the menu must still be
// there 5 s after the tap and be gone by 6.2 s.
TEST_F(LaunchPolicy, PlainLaunchesWaitThreeSecondsAndTheThirdShowsTheFirstNetwork) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    # launches 1 and 2
    tap button1
    seconds 2.9
    expect scene ads_test_menu
    seconds 0.2
    expect scene ads_test_game
    expect pref ADSbool 1
    scene ads_test_menu
    tap button2
    seconds 3.1
    expect scene ads_test_game
    # launch 3: the connection check, then the first network's interstitial
    scene ads_test_menu
    tap button3
    seconds 1
    expect AdOverlay active
    expect AdOverlay/Network text "First Ad Network"
    expect state ADMOB.PlayingInterstitialVideo true
    seconds 4
    expect scene ads_test_menu
    seconds 1.2
    expect scene ads_test_game
    expect state ADMOB.PlayingInterstitialVideo false
    expect pref ADSbool 3
    # launches 4 to 6 wait again
    scene ads_test_menu
    tap button4
    seconds 2.9
    expect scene ads_test_menu
    seconds 0.2
    expect scene ads_test_game
    expect pref ADSbool 4
  )"));
}

TEST_F(LaunchPolicy, TheSeventhLaunchShowsTheSecondNetworkAndItsEndDecidesTheCounter) {
  enter_menu();
  struct Case {
    const char* outcome;
    const char* counter_after;
  };
  // Preset to 6, the counter becomes 7 at the tap, and a failed video leaves it there. The failing
  // case has to stay last, because the script after the loop starts from that 7.
  for (Case c : {Case{"finish", "0"}, Case{"skip", "0"}, Case{"fail", "7"}}) {
    SCOPED_TRACE(c.outcome);
    EXPECT_TRUE(play(std::string("scene ads_test_menu\nseconds 2\npref set ADSbool string 6\nads second ") +
                     c.outcome + R"(
      tap button1
      seconds 1.2
      expect state adsVIDEO.videoStart true
      expect AdOverlay/Network text "Second Ad Network"
      seconds 6
      expect scene ads_test_game
      expect state adsVIDEO.videoStart false
      expect pref ADSbool )" + c.counter_after));
  }
  // After a failed one the next launch tries the second network again.
  EXPECT_TRUE(play(R"(
    scene ads_test_menu
    seconds 2
    ads second finish
    tap button1
    seconds 1.2
    expect state adsVIDEO.videoStart true
    seconds 6
    expect scene ads_test_game
    expect pref ADSbool 0
  )"));
}

// At the cap the counters 2 and 11 become 3 and 12 and the game loads after one frame; 4 becomes
// 5, which is no ad launch, and keeps the three seconds.
TEST_F(LaunchPolicy, WithTheCapReachedTheAdLaunchesLoadAfterOneFrameAndTheOthersStillWait) {
  enter_menu();
  // Either counter at its cap is enough. Both keys are deleted at the end of a pass so that the
  // next cap is tested alone.
  for (const char* cap : {"pref set NEWrewardedWachTime int 10", "pref set rewardedWachTime int 3"}) {
    SCOPED_TRACE(cap);
    EXPECT_TRUE(play(std::string(cap) + R"(
      scene ads_test_menu
      pref set ADSbool string 2
      tap button1
      frames 1
      expect scene ads_test_game
      scene ads_test_menu
      pref set ADSbool string 11
      tap button1
      frames 1
      expect scene ads_test_game
      expect pref ADSbool 12
      scene ads_test_menu
      pref set ADSbool string 4
      tap button1
      seconds 2.9
      expect scene ads_test_menu
      seconds 0.2
      expect scene ads_test_game
      pref delete rewardedWachTime
      pref delete NEWrewardedWachTime
    )"));
  }
}

// The text steps about every 0.7 s, and three dots last for two steps before it returns to one.
TEST_F(LaunchPolicy, OfflineAtTheThirdLaunchTheIndicatorStepsUntilOnline) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    pref set ADSbool string 2
    online off
    tap button1
    expect Connect/Text text "Connecting"
    seconds 1.05
    expect Connect/Text text "Connecting."
    seconds 0.7
    expect Connect/Text text "Connecting.."
    seconds 0.7
    expect Connect/Text text "Connecting..."
    seconds 0.7
    expect Connect/Text text "Connecting..."
    seconds 0.7
    expect Connect/Text text "Connecting."
    seconds 20
    expect scene ads_test_menu
    online on
    seconds 1.5
    expect AdOverlay active
    seconds 6
    expect scene ads_test_game
  )"));
}

TEST_F(LaunchPolicy, AnInterstitialThatIsNotLoadedDoesNotHoldTheLaunch) {
  enter_menu();
  EXPECT_TRUE(play(R"(
    ads first unready
    pref set ADSbool string 2
    tap button1
    seconds 1.2
    expect scene ads_test_game
    expect state ADMOB.PlayingInterstitialVideo false
    expect pref ADSbool 3
  )"));
}

}  // namespace
}  // namespace ads_test
