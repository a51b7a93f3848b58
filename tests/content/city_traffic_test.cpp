#include <algorithm>
#include <map>

#include "content/traffic/traffic.h"
#include "engine/core/scenes.h"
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
    return std::ranges::any_of(junction->FWDpeopleZebra, [](const auto& zebra) { return zebra && zebra->carCan; });
  };
  std::map<const SemaphoreSimulator*, bool> was;
  int northSouthGreen = 0;
  for (const SemaphoreSimulator* junction : junctions) northSouthGreen += was[junction] = northSouthGoes(junction);
  EXPECT_GT(northSouthGreen, static_cast<int>(junctions.size()) / 4) << "at the start";
  EXPECT_LT(northSouthGreen, static_cast<int>(junctions.size()) * 3 / 4) << "at the start";
  std::map<int, int> switchesBySecond;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Step();
    for (const SemaphoreSimulator* junction : junctions) {
      const bool now = northSouthGoes(junction);
      if (now != was[junction]) ++switchesBySecond[frame / 60];
      was[junction] = now;
    }
  }
  int busiest = 0;
  for (const auto& [second, count] : switchesBySecond) busiest = std::max(busiest, count);
  EXPECT_GT(switchesBySecond.size(), junctions.size()) << "seconds in which some junction switched";
  EXPECT_LE(busiest, 4) << "junctions that switched in the same second";
}

}  // namespace
}  // namespace carbox
