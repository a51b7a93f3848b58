/*
 * Watches the traffic lights through simulated time. One test records which way has green at every
 * junction and counts the changes in each second, to show that the junctions do not switch in
 * unison. The other compares each lamp's state with its glow at intervals. Both take their objects
 * from the scene after its first steps and keep the pointers while time runs.
 */
#include <algorithm>
#include <map>

#include "content/traffic/traffic.h"
#include "engine/core/scenes.h"
#include "engine/render/effects/lens_flare.h"
#include "support/world_test.h"
#include "world/traffic/semaphore.h"

namespace carbox {
namespace {

/// The city's traffic, lights and people on their own, without the buildings.
class CityTrafficTest : public WorldTest {
 protected:
  CityTrafficTest() {
    Scenes::Register("Traffic", content::AddCityTraffic);
    Scenes::Load("Traffic");
    Step(3);
  }

  static std::vector<SemaphoreSimulator*> Junctions() { return GameObject::FindAll<SemaphoreSimulator>(); }
};

TEST_F(CityTrafficTest, TheJunctionsSwitchAtTimesOfTheirOwn) {
  const auto junctions = Junctions();
  ASSERT_GT(junctions.size(), 20u);
  // Which way has green at each junction, and the moments at which that changes over a whole cycle.
  const auto northSouthGoes = [](const SemaphoreSimulator* junction) {
    // Entries may be null and are skipped. One crossing open to cars is enough to count the
    // direction as green.
    return std::ranges::any_of(junction->FWDpeopleZebra, [](const auto& zebra) { return zebra && zebra->carCan; });
  };
  std::map<const SemaphoreSimulator*, bool> was;
  int northSouthGreen = 0;
  // The assignment both stores the junction's starting state and yields 0 or 1 for the sum.
  for (const SemaphoreSimulator* junction : junctions) northSouthGreen += was[junction] = northSouthGoes(junction);
  EXPECT_GT(northSouthGreen, static_cast<int>(junctions.size()) / 4) << "at the start";
  EXPECT_LT(northSouthGreen, static_cast<int>(junctions.size()) * 3 / 4) << "at the start";
  std::map<int, int> switchesBySecond;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Step();
    for (const SemaphoreSimulator* junction : junctions) {
      const bool now = northSouthGoes(junction);
      // Frames are grouped by 60, so a change in frame 119 counts for second 1.
      if (now != was[junction]) ++switchesBySecond[frame / 60];
      was[junction] = now;
    }
  }
  int busiest = 0;
  for (const auto& [second, count] : switchesBySecond) busiest = std::max(busiest, count);
  // Junctions in unison would fill only a few seconds. At most 60 seconds can be filled, so the
  // check needs fewer than 60 junctions.
  EXPECT_GT(switchesBySecond.size(), junctions.size()) << "seconds in which some junction switched";
  EXPECT_LE(busiest, 4) << "junctions that switched in the same second";
}

// Each lit lamp glows and each dark one does not, as the lights go through their cycle.
TEST_F(CityTrafficTest, EveryLitLampAndOnlyALitOneHasItsGlow) {
  const auto lights = GameObject::FindAll<TLGraphicsControl>();
  ASSERT_GT(lights.size(), 80u);
  const auto check = [&](const char* when) {
    for (const TLGraphicsControl* light : lights) {
      // A green lamp that flickers counts as lit only in the bright phase, so its glow has to
      // blink with it.
      const struct {
        const Ref<GameObject>& flare;
        bool lit;
        const char* lamp;
      } lamps[] = {{light->greenFlare, light->greenOn && (!light->flickerGreen || light->flickerGreenCurrent), "green"},
                   {light->yellowFlare, light->yellowOn, "yellow"},
                   {light->redFlare, light->redOn, "red"}};
      for (const auto& lamp : lamps) {
        ASSERT_TRUE(lamp.flare) << "no " << lamp.lamp << " glow, " << when;
        ASSERT_NE(lamp.flare->Get<LensFlare>(), nullptr);
        EXPECT_EQ(lamp.flare->ActiveSelf(), lamp.lit) << lamp.lamp << ", " << when;
      }
    }
  };
  check("at the start");
  // Nine rounds of 7 s: the first check comes after 7 s and the last, with second at 57, after 63.
  for (int second = 1; second <= 60; second += 7) {
    RunFor(7);
    check(fmt::format("after {} s", second + 6).c_str());
  }
}

}  // namespace
}  // namespace carbox
