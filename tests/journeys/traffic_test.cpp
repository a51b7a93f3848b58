#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "support/chauffeur.h"
#include "support/journey_steps.h"

namespace carbox {
namespace {

// The city is a grid of streets 130 m apart, with the two avenues on x = 0 and z = 0 and a ring road beyond 470 m.
constexpr float kBlock = 130;
constexpr float kGridEdge = 470;

struct Seen {
  Vec2 at;  ///< (x, z)
  float yaw = 0;
};

std::vector<Seen> Look(Player& player, const std::string& className) {
  std::vector<Seen> seen;
  for (const Json& object : player.Find(className)) {
    const auto position = object["position"].As<std::vector<float>>();
    seen.push_back({{position[0], position[2]}, object["yaw"].As<float>()});
  }
  return seen;
}

std::vector<Seen> Cars(Player& player) { return Look(player, "CarAIController"); }

Vec2 PlayerCar(Player& player) {
  const auto position = player.State()["car"]["position"].As<std::vector<float>>();
  return {position[0], position[2]};
}

int Near(const std::vector<Seen>& seen, Vec2 place, float metres) {
  return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Seen& each) {
    return Distance(each.at, place) < metres;
  }));
}

/// A car's heading along a street: 0, 90, 180 or 270, or -1 while it turns.
int Heading(float yaw) {
  const float snapped = std::round(yaw / 90) * 90;
  if (std::abs(yaw - snapped) > 8) return -1;
  return (static_cast<int>(snapped) % 360 + 360) % 360;
}

/// Where a car stands on its street: metres to the right of the street's middle, and metres from the nearest crossroad
/// along it.
struct OnStreet {
  float right = 0, fromCrossroad = 0;
};

OnStreet Place(const Seen& car, int heading) {
  const float radians = heading * 3.14159265f / 180;
  const Vec2 right{std::cos(radians), -std::sin(radians)};
  const bool northSouth = heading == 0 || heading == 180;
  const float across = northSouth ? car.at.x : car.at.y, along = northSouth ? car.at.y : car.at.x;
  const float middle = std::round(across / kBlock) * kBlock;
  const Vec2 offset = northSouth ? Vec2{car.at.x - middle, 0} : Vec2{0, car.at.y - middle};
  return {offset.x * right.x + offset.y * right.y, std::abs(along - std::round(along / kBlock) * kBlock)};
}

/// Cars that stand where a car stood a moment before.
bool Standing(const Seen& car, const std::vector<Seen>& before) {
  return std::any_of(before.begin(), before.end(), [&](const Seen& was) { return Distance(was.at, car.at) < 0.05f; });
}

int Moving(const std::vector<Seen>& now, const std::vector<Seen>& before) {
  return static_cast<int>(std::count_if(now.begin(), now.end(), [&](const Seen& car) { return !Standing(car, before); }));
}

std::string Around(const std::vector<Seen>& cars, Vec2 place) {
  std::string list;
  for (const Seen& car : cars)
    if (Distance(car.at, place) < 20)
      list += " (" + std::to_string(car.at.x) + ", " + std::to_string(car.at.y) + ") " + std::to_string(car.yaw);
  return list;
}

TEST(TrafficJourney, CarsAndPeopleAreAboutAtOnceAndCarsKeepToTheRightHandLanesOfTheirStreets) {
  Player player;
  EnterFreeRoam(player);
  player.Step(3);
  const Vec2 start = PlayerCar(player);
  EXPECT_GE(Near(Cars(player), start, 150), 4) << "cars in view of the start";
  EXPECT_GE(Near(Look(player, "Passersby"), start, 150), 4) << "people in view of the start";

  // Lanes lie 1.9 m right of a street's middle, and 2.1 m and 5.7 m right of an avenue's.
  int checked = 0;
  for (int look = 0; look < 8; ++look) {
    player.Step(10);
    for (const Seen& car : Cars(player)) {
      const int heading = Heading(car.yaw);
      if (heading < 0 || std::abs(car.at.x) > kGridEdge || std::abs(car.at.y) > kGridEdge) continue;
      const OnStreet place = Place(car, heading);
      if (place.fromCrossroad < 8) continue;  // inside a crossroad, where lanes meet
      if (std::abs(place.right) > 12) continue;  // in a bend of a street off the grid, such as the lakeside road
      ++checked;
      const float lanes[] = {1.9f, 2.1f, 5.7f};
      EXPECT_TRUE(std::any_of(std::begin(lanes), std::end(lanes),
                              [&](float lane) { return std::abs(place.right - lane) < 0.5f; }))
          << "a car heading " << heading << " at (" << car.at.x << ", " << car.at.y << ") is " << place.right
          << " m right of its street's middle";
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(TrafficJourney, AtTheLightsEachWayStopsAtRedInTheFirstCycleAndTheSecond) {
  Player player;
  EnterFreeRoam(player);
  player.Step(5);
  // The crossroads along the avenue by the start, watched for three cycles of the lights. A car stands at red short
  // of the crossroad, facing it: by the stop line of a street, or further back by an avenue's.
  const std::vector<Vec2> crossroads{{0, 0}, {0, -130}, {0, -260}, {130, -130}, {-130, -130}};
  constexpr float kCycle = 46;  // both ways' green, yellow and all-red
  struct Way {
    float last = -100;
    int laterStops = 0;  ///< times that its cars came to a stand after the first cycle
  };
  std::vector<std::array<Way, 2>> ways(crossroads.size());  // per crossroad: along z, along x
  std::vector<Seen> before = Cars(player);
  int bothWaiting = 0, waitingAtAll = 0;
  for (float second = 1; second <= 3 * kCycle; ++second) {
    player.Step(1);
    const std::vector<Seen> now = Cars(player);
    for (size_t at = 0; at < crossroads.size(); ++at) {
      const Vec2 crossroad = crossroads[at];
      bool waiting[2] = {false, false};
      for (const Seen& car : now) {
        const int heading = Heading(car.yaw);
        if (heading < 0 || Distance(car.at, crossroad) > 45 || !Standing(car, before)) continue;
        const float radians = heading * 3.14159265f / 180;
        const bool facing = Dot(crossroad - car.at, Vec2{std::sin(radians), std::cos(radians)}) > 0;
        const float fromCrossroad = Place(car, heading).fromCrossroad;
        if (facing && fromCrossroad > 6 && fromCrossroad < 40) waiting[heading % 180 == 0 ? 0 : 1] = true;
      }
      for (int way = 0; way < 2; ++way) {
        if (!waiting[way]) continue;
        Way& it = ways[at][way];
        if (second - it.last > 8 && second > kCycle) ++it.laterStops;
        it.last = second;
      }
      waitingAtAll += waiting[0] || waiting[1];
      bothWaiting += waiting[0] && waiting[1];
    }
    before = now;
  }
  int laterStops[2] = {0, 0};
  for (const auto& crossroad : ways)
    for (int way = 0; way < 2; ++way) laterStops[way] += crossroad[way].laterStops;
  EXPECT_GE(laterStops[0], 3) << "cars heading north or south stop at red after the first cycle";
  EXPECT_GE(laterStops[1], 3) << "cars heading east or west stop at red after the first cycle";
  // Both ways stand together only while the queue of the one that has just got green starts off.
  EXPECT_LE(4 * bothWaiting, waitingAtAll);
}

TEST(TrafficJourney, ACarQueuesBehindThePlayersAndWhenRammedIsShovedBack) {
  Player player;
  EnterFreeRoam(player);
  player.Step(2);
  // The player's car stands in the avenue's outer lane; traffic coming up behind it stops short and waits.
  const Vec2 start = PlayerCar(player);
  auto behind = [&](const Seen& car) {
    return std::abs(car.at.x - start.x) < 0.6f && car.at.y < start.y - 4 && car.at.y > start.y - 16 &&
           Heading(car.yaw) == 0;
  };
  std::optional<Seen> queued;
  std::vector<Seen> before = Cars(player);
  for (int second = 0; second < 120 && !queued; ++second) {
    player.Step(1);
    const std::vector<Seen> now = Cars(player);
    for (const Seen& car : now)
      if (behind(car) && Standing(car, before)) queued = car;
    before = now;
  }
  ASSERT_TRUE(queued) << "no car came up behind the player's car in two minutes";
  player.Step(5);
  const std::vector<Seen> waiting = Cars(player);
  EXPECT_TRUE(std::any_of(waiting.begin(), waiting.end(), [&](const Seen& car) {
    return Distance(car.at, queued->at) < 0.05f;
  })) << "it waits behind the player's car";

  // Back into it: a fresh press of the brake at a standstill puts the car in reverse. The gap is some 3 m.
  player.Run("axis brake 0.8");
  for (int tenth = 0; tenth < 60 && PlayerCar(player).y > start.y - 7; ++tenth) player.Step(0.1f);
  player.Run("axis brake 0");
  EXPECT_LT(PlayerCar(player).y, start.y - 5) << "the player's car did not back up";
  player.Step(1);
  const std::vector<Seen> after = Cars(player);
  EXPECT_FALSE(std::any_of(after.begin(), after.end(),
                           [&](const Seen& car) { return Distance(car.at, queued->at) < 0.3f; }))
      << "the rammed car has not moved" << Around(Cars(player), queued->at);
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const Seen& car) {
    return std::abs(car.at.x - queued->at.x) < 1.5f && car.at.y < queued->at.y - 0.3f && car.at.y > queued->at.y - 15;
  })) << "the rammed car is not shoved back along its lane" << Around(after, queued->at);
}

TEST(TrafficJourney, TheFirstTimedRunDrivesUpAnAvenueWithTrafficBothWays) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  StartGridLevel(player, false, 1);
  WaitForGreenLight(player);
  const Vec2 start = PlayerCar(player);
  int alongTheRun = 0, northbound = 0, southbound = 0;
  for (int look = 0; look < 4; ++look) {
    const std::vector<Seen> cars = Cars(player);
    EXPECT_GE(Near(cars, start, 150), 4) << "cars in view of the start";
    for (const Seen& car : cars) {
      if (std::abs(car.at.x) > 8 || car.at.y < start.y - 50 || car.at.y > start.y + 450) continue;
      ++alongTheRun;
      northbound += Heading(car.yaw) == 0;
      southbound += Heading(car.yaw) == 180;
    }
    player.Step(5);
  }
  EXPECT_GE(alongTheRun, 4 * 4) << "cars on the avenue that the run drives up";
  EXPECT_GE(northbound, 4) << "cars going the player's way";
  EXPECT_GE(southbound, 4) << "cars coming the other way";
  EXPECT_EQ(Near(Cars(player), start, 2.5f), 0) << "a car stands where the player started";
}

/// Stays `minutes` where the player's car is, looking at the streets round it each minute: as many cars and people,
/// most of them on the move, and as many objects as at the start of the stay.
/// Watches the streets around a parked car for some minutes; answers the cars within 400 m at the start, which must
/// stay at least two thirds of `nearBefore`.
int StayAndWatch(Player& player, int minutes, const std::string& where, int nearBefore = 0) {
  const size_t cars = Cars(player).size(), people = player.Find("Passersby").size();
  const int near = Near(Cars(player), PlayerCar(player), 400);
  const size_t objects = player.Find("Component").size();
  const float megabytes = player.Run("profile 0.2")["rssMb"].As<float>();
  EXPECT_GT(cars, 30u) << where;
  EXPECT_GT(people, 30u) << where;
  if (cars <= 30 || people <= 30) return near;
  for (int minute = 1; minute <= minutes; ++minute) {
    player.Step(59);
    const std::vector<Seen> before = Cars(player);
    player.Step(1);
    const std::vector<Seen> now = Cars(player);
    const std::string when = where + ", minute " + std::to_string(minute);
    EXPECT_GE(now.size(), cars * 8 / 10) << when;
    EXPECT_GE(player.Find("Passersby").size(), people * 8 / 10) << when;
    EXPECT_GE(Near(now, PlayerCar(player), 200), 5) << when;
    EXPECT_GE(Near(now, PlayerCar(player), 400), nearBefore * 2 / 3) << when << ": traffic has thinned out";
    EXPECT_GE(Moving(now, before), static_cast<int>(now.size()) / 4) << when << ": traffic has locked";
  }
  const size_t lastObjects = player.Find("Component").size();
  EXPECT_LT(lastObjects, objects * 11 / 10) << where;
  EXPECT_GT(lastObjects, objects * 9 / 10) << where;
  EXPECT_LT(player.Run("profile 0.2")["rssMb"].As<float>(), megabytes * 1.15f) << where;
  return near;
}

TEST(TrafficJourney, TenMinutesOnTheStreetsStayPopulatedAndMovingWithFlatCounts) {
  Player player;
  EnterFreeRoam(player);
  player.Step(30);
  const int nearStart = StayAndWatch(player, 3, "at the start");
  // Up the avenue to the far side of the city centre: the streets left behind empty, those ahead fill, and as many
  // cars as before drive around the player.
  const Vec2 from = PlayerCar(player);
  Chauffeur chauffeur(player);
  chauffeur.Drive({from, {from.x, 300}}, {.cruiseKmh = 40, .stopAtEnd = true}, 60);
  EXPECT_GT(PlayerCar(player).y, 290);
  player.Step(60);
  StayAndWatch(player, 6, "up the avenue", nearStart);
}

}  // namespace
}  // namespace carbox
