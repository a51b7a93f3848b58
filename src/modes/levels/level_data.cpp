/*
 * Works out from a level's type and a few fields which scene and folder it uses, whether it is
 * open, which cup it offers and which kind of result it keeps. Two separate gates decide access:
 * the lock compares cars owned with a number that can be set online, and the stage compares the
 * level's number with how many have been passed. Results are stored in preferences under keys that
 * contain the level's id.
 */
#include "modes/levels/level_data.h"

#include "engine/core/text.h"
#include "engine/store/prefs.h"
#include "foundation/wallet/player_data_manager.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/catalogue/car_config.h"

namespace carbox {

std::string AchievementUnit::describe() const {
  if (achievementType == AchievementType::NoHit) return "全程无损伤";
  return achievementType == AchievementType::FinishEarly ? fmt::format("提前{}秒完成", FormatFixed(needValue)) : "";
}

bool AchievementUnit::IsMet(int hitTimes, float secondsLeft) const {
  // Only the whole part of needValue counts, and hits must stay below it: 1 allows no hit, and so
  // does 1.9.
  if (achievementType == AchievementType::NoHit) return hitTimes < std::trunc(needValue);
  return achievementType == AchievementType::FinishEarly && needValue <= secondsLeft;
}

// The id is part of the template's path, the online key and the stored results, so renaming the
// file cuts the level off from all of them.
std::string LevelData::levelID() const { return ReplaceAll(name, "_Data", ""); }

std::string LevelData::resourcesPath() const {
  constexpr auto kFolders = EnumNames(LevelType{});
  const auto index = static_cast<size_t>(levelType);
  return fmt::format("Levels/{}/", kFolders[index < kFolders.size() ? index : 0]);
}

SceneType LevelData::sceneType() const {
  if (levelType == LevelType::CrashTest)
    return testType == TestModeType::Crash ? SceneType::CrashRoom : SceneType::CarTest;
  return levelType == LevelType::DuiDui ? SceneType::DuiDui : SceneType::City;
}

int LevelData::UnlockNeedCarCountOnline() const {
  // The -1 stands for no online value. An online 0 is a real answer and opens the level to
  // everyone, while a negative one falls back to the file's number.
  const int online = KVAnalyst::GetIntValue(levelID() + "_CarCount", -1);
  return online >= 0 ? online : unlockNeedCarCount;
}

bool LevelData::levelIsLock() const {
  // Without the car catalogue nothing counts as owned, so a level that needs even one car stays
  // locked.
  const int owned = CarConfig::Exists() ? CarConfig::Instance()->CarGetHaveTypeNum() : 0;
  return owned < UnlockNeedCarCountOnline();
}

std::string LevelData::lockDescribe() const {
  constexpr int kOutOfReach = 50;  // cars; so a publisher announces a level that is not ready
  const int needed = UnlockNeedCarCountOnline();
  return needed >= kOutOfReach ? "敬请期待" : fmt::format("拥有{0}辆车解锁", needed);
}

LevelStage LevelData::levelStage() const {
  if (!IsChallengeLevel()) return LevelStage::Current;
  // With 3 passed, levels 1 to 3 are finished, 4 is current and 5 onwards are locked.
  const int passed = PlayerDataManager::LevelPassed(levelType);
  if (passed >= levelNumberID) return LevelStage::Finish;
  return levelNumberID == passed + 1 ? LevelStage::Current : LevelStage::Lock;
}

void LevelData::SetFinish() const {
  // Replaying an old level must not lower the count: with 5 passed, finishing level 2 changes
  // nothing.
  if (PlayerDataManager::LevelPassed(levelType) >= levelNumberID) return;
  if (levelType == LevelType::Time) PlayerDataManager::SetTimeLevelPassed(levelNumberID);
  if (levelType == LevelType::Parking) PlayerDataManager::SetParkingLevelPassed(levelNumberID);
}

bool LevelData::UseTime() const { return IsChallengeLevel() || levelType == LevelType::Drift || IsRace(); }

LevelResultType LevelData::levelResultType() const {
  if (IsChallengeLevel()) return LevelResultType::Time;
  return levelType == LevelType::Drift ? LevelResultType::Score : LevelResultType::None;
}

std::optional<AchievementUnit> LevelData::CreateAchievement() const {
  if (levelType == LevelType::Time) return {{AchievementType::FinishEarly, 30}};
  if (levelType == LevelType::Parking) return {{AchievementType::NoHit, 1}};
  return {};
}

bool LevelData::HaveResult() const {
  // BestTime gives the largest float when nothing is stored, so any time below this bound is a
  // real one.
  constexpr float kNoTime = 1'000'000;  // s
  return IsChallengeLevel() ? BestTime() < kNoTime : levelType == LevelType::Drift && BestScore() > 0;
}

std::string LevelData::BestTimeKey() const {
  // A race adds its distance to the key, so that each distance keeps a best time of its own.
  return "BestTime" + levelID() + (IsRace() ? "Distance" + std::to_string(CarTestConfig::distance) : "");
}

float LevelData::BestTime() const { return Prefs::GetFloat(BestTimeKey(), std::numeric_limits<float>::max()); }
void LevelData::SetBestTime(float value) const { Prefs::SetFloat(BestTimeKey(), value); }
int LevelData::BestScore() const { return Prefs::GetInt("BestScore" + levelID()); }
void LevelData::SetBestScore(int value) const { Prefs::SetInt("BestScore" + levelID(), value); }
bool LevelData::CupHaveGet() const { return Prefs::GetInt("CupHaveGet" + levelID()) != 0; }
void LevelData::SetCupHaveGet(bool value) const { Prefs::SetBool("CupHaveGet" + levelID(), value); }

}  // namespace carbox
