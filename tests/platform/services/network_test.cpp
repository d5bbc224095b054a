/*
 * Checks how reachability is decided: an override wins when set, otherwise the probe's last answer
 * holds for up to a second. FakeMachine stands in for the real connection and counts how often it
 * is asked.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/services/network.hpp"

using namespace platform;

namespace {

struct FakeMachine {
  bool online = true;
  int probes = 0;
  // The probe points back at this object, which must be alive whenever it is called.
  Network::Probe probe() {
    return [this] {
      ++probes;
      return online;
    };
  }
};

TEST(Network, TheOverrideWinsOverTheMachine) {
  FakeMachine machine;
  Network n(machine.probe());
  EXPECT_TRUE(n.reachable());
  EXPECT_EQ(n.reachability(), Reachability::via_local_area);
  n.set_override(false);
  EXPECT_FALSE(n.reachable());
  EXPECT_EQ(n.reachability(), Reachability::not_reachable);
  machine.online = false;
  n.set_override(true);
  EXPECT_TRUE(n.reachable());
  EXPECT_EQ(n.override_state(), true);
  // The machine went offline meanwhile, and this must show although no frame has run.
  n.set_override(std::nullopt);
  EXPECT_FALSE(n.reachable());
}

TEST(Network, TheMachineIsAskedAtMostOnceASecondOfRealTime) {
  Engine engine;
  FakeMachine machine;
  engine.add_module<Network>(machine.probe());
  Network& n = network();
  EXPECT_TRUE(n.reachable());
  machine.online = false;
  engine.time().time_scale = 0;  // real time runs on while the game is paused
  engine.frame(0.5);
  EXPECT_TRUE(n.reachable());
  EXPECT_EQ(machine.probes, 1);
  // The two halves complete the second, so the probe runs again; the repeated call below reuses
  // its answer.
  engine.frame(0.5);
  EXPECT_FALSE(n.reachable());
  EXPECT_FALSE(n.reachable());
  EXPECT_EQ(machine.probes, 2);
}

}  // namespace
