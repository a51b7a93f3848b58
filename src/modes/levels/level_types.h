#pragma once

#include <array>

namespace carbox {

enum class LevelType { Parking, Time, Free, CrashTest, Drift, FreeOnline, DuiDui, Count };
enum class TestModeType { Crash, LineSpeed, Jump, Count };
enum class SceneType { City, CrashRoom, CarTest, DuiDui };
/// What a level keeps as its best result.
enum class LevelResultType { Time, Score, None };
/// How far the player has come with a level of the grid.
enum class LevelStage { Lock, Current, Finish };
enum class AchievementType { NoHit, FinishEarly, Count };
enum class GameFailType { Time, Health, Count };

constexpr const char* FailText(GameFailType type) { return type == GameFailType::Health ? "车辆损毁！" : "时间到！"; }

/// Also the folders under "Levels/".
constexpr auto EnumNames(LevelType) {
  return std::array{"Parking", "Time", "Free", "CrashTest", "Drift", "FreeOnline", "DuiDui"};
}
constexpr auto EnumNames(TestModeType) { return std::array{"Crash", "LineSpeed", "Jump"}; }
constexpr auto EnumNames(AchievementType) { return std::array{"NoHit", "FinishEarly"}; }

}  // namespace carbox
