/*
 * Wins every parking and time level with a car that steers itself, and checks the saved progress,
 * cup and money. Courses turns the level files into test parameters; each run reads its level,
 * unlocks it, starts it from the menu and hands the guide's route to the Chauffeur.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/chauffeur.h"
#include "support/journey_steps.h"

namespace carbox {
namespace {

struct Course {
  std::string id, folder;
  int number = 0;  ///< in its grid

  // GoogleTest finds this by argument-dependent lookup and prints the id in place of raw bytes.
  friend void PrintTo(const Course& course, std::ostream* out) { *out << course.id; }
};

std::vector<Course> Courses() {
  std::vector<Course> courses;
  for (const char* folder : {"parking", "time"}) {
    int number = 0;
    for (const std::string& path : Files::ListAssets(std::string("levels/") + folder, ".json")) {
      // The 5 is the length of ".json": "levels/time/Time_04.json" has 24 characters and start is
      // 12, which leaves 7, "Time_04".
      const size_t start = path.rfind('/') + 1;
      // Numbers start at 1 in each folder, so the files' listed order must be the order of the
      // grid.
      courses.push_back({path.substr(start, path.size() - start - 5), folder, ++number});
    }
  }
  return courses;
}

/// km/h; as fast as a careful driver goes where the road allows.
float CruiseOn(const Course& course) {
  if (course.folder == "parking") return 32;
  return course.id == "Time_04" || course.id == "Time_10" ? 120 : 80;  // mostly on the ring highway
}

class LevelRun : public testing::TestWithParam<Course> {};

TEST_P(LevelRun, TheStarterCarFollowsTheArrowsWinsAndEarnsTheCup) {
  const Course& course = GetParam();
  const Json level = Json::LoadAsset("levels/" + course.folder + "/" + course.id + ".json");
  const bool parking = course.folder == "parking";
  const std::vector<Vec2> route = Chauffeur::RouteOf(level);
  ASSERT_GE(route.size(), 2u) << course.id << " has no guide to follow";

  // Without traffic: the chauffeur follows the arrows blindly, where a player would pass the slower cars.
  Player player({"--set", "traffic.on=false"});
  // Marks the levels before this one as passed: course 4 stores 3, and the win must raise it to 4.
  player.StorePref(parking ? "ParkingLevelPassed" : "TimeLevelPassed", course.number - 1);
  EnterMenu(player);
  StartGridLevel(player, parking, course.number);
  WaitForGreenLight(player);

  Chauffeur chauffeur(player);
  DrivingStyle style;
  style.cruiseKmh = CruiseOn(course);
  // Parking takes corners more gently, looks less far ahead and stops at the route's end.
  style.cornerGrip = parking ? 2.5f : 4.5f;
  style.lookAhead = parking ? 0.55f : 0.9f;
  style.stopAtEnd = parking;
  const auto won = [&] { return player.Sees("挑战成功"); };
  chauffeur.Drive(route, style, level["gameTime"].Or(60.f), won);
  player.Until("挑战成功", 6);

  const std::string cup = "CupHaveGet" + course.id;
  EXPECT_EQ(player.Pref(parking ? "ParkingLevelPassed" : "TimeLevelPassed").As<int>(), course.number);
  EXPECT_EQ(player.Pref(cup).Or(0), 1) << "knocks: " << chauffeur.Knocks();
  // No money was stored beforehand, so the whole balance must be the reward.
  EXPECT_EQ(player.Pref("PlayerMoney").Or(0), level["moneyReward"].As<int>()) << "paid as the level says";
  player.Tap("@MenuButton");
  player.UntilScene("MenuScene");
}

// The ids become test names, so they must be unique across both folders and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, LevelRun, testing::ValuesIn(Courses()), [](const auto& info) { return info.param.id; });

}  // namespace
}  // namespace carbox
