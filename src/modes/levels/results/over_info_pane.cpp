/*
 * Fills in the result panel for a finished run and pays its money. Init picks the titles, shows
 * the values, pays the reward and remembers the amount, which VideoSuccess later uses to pay the
 * rest of the multiplied sum. The cup's row is filled separately through SetCupStage.
 */
#include "modes/levels/results/over_info_pane.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/math/saturate.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/utility/game_tool.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/game_controller.h"
#include "services/analytics/kv_analyst.h"
#include "services/video/game_video_button.h"

namespace carbox {

int RunReward(const LevelData& level, float gameScore) {
  if (level.levelType != LevelType::Drift) return level.moneyReward;
  // The product is formed in 64 bits and then limited, so a huge score cannot wrap round to a
  // negative reward. At 100 a point, a score of 12.9 pays 1200.
  return Saturate(int64_t{level.moneyReward} * Saturate(SaturatingCast<int64_t>(gameScore)));
}

int OverInfoPane::videoScaler() { return KVAnalyst::GetIntValue("OverVideoScaler", 5); }

void OverInfoPane::OnEnable() { videoButton->videoSuccess.Subscribe(*this, &OverInfoPane::VideoSuccess); }

void OverInfoPane::OnDisable() {
  if (videoButton) videoButton->videoSuccess.Unsubscribe(*this);
}

void OverInfoPane::Init(const GameController& run) {
  const LevelData& level = *run.levelData;
  // The win flag serves as the index, 0 for lost and 1 for won; levels outside the two grids use
  // the third entry.
  const size_t outcome = level.IsChallengeLevel() ? run.isWin : 2;
  titleImage->sprite = titleSprites[outcome];
  titleText->SetText(titles[outcome]);
  levelText->SetText(level.levelInfo.levelName);
  ShowValues(run);

  moneyReward = run.isWin ? RunReward(level, run.gameScore) : 0;
  // Pays each time it is called, so Init must run once for each finished run.
  PlayerDataManager::AddMoney(moneyReward);
  rewardMoneyText->SetText(FormatGrouped(moneyReward));
  videoButtonText->SetText(FormatGrouped(Saturate(int64_t{moneyReward} * videoScaler())));
  videoButton->Object().SetActive(run.isWin);
}

void OverInfoPane::ShowValues(const GameController& run) {
  const LevelData& level = *run.levelData;
  valuesRow->SetActive(level.levelResultType() != LevelResultType::None);
  const bool timed = level.levelResultType() == LevelResultType::Time;
  // The panel stores a new best before it calls Init, so a record run shows its own value here as
  // the best.
  const std::string best = timed ? GameTool::TimeToMCSSS(level.BestTime()) : FormatGrouped(level.BestScore());
  const std::string current = timed ? GameTool::TimeToMCSSS(run.gameTime) : FormatGrouped(run.gameScore);
  bestValueText->SetText(level.HaveResult() ? best : "无记录");
  currentValueText->SetText(run.isWin ? current : "无成绩");
}

void OverInfoPane::SetCupStage(const GameController& run, bool isGet, bool haveGet) {
  const auto cup = run.levelData->AchievementUnit();
  cupText->Object().Parent()->SetActive(cup && run.isWin);
  if (!cup) return;
  cupText->SetText(cup->describe());
  cupResultMark->sprite = resultSprites[isGet];
  // An earlier claim takes precedence over this run's result; otherwise the row shows the keys
  // just earned, or 0 for a missed cup.
  cupRewardText->SetText(haveGet ? "已领取" : std::to_string(isGet ? run.levelData->cupKeyReward : 0));
}

void OverInfoPane::VideoSuccess() {
  // Init has already paid the reward once, so only the remainder is added: at a factor of 5, a
  // reward of 5000 brings 20000 more, 25000 in all.
  PlayerDataManager::AddMoney(Saturate(moneyReward * (int64_t{videoScaler()} - 1)));
  videoButton->Object().SetActive(false);
  PopUpPanel::Show(fmt::format("恭喜获得{0}倍奖励", videoScaler()));
  rewardMoneyText->SetText(fmt::format("{0} x{1}", FormatGrouped(moneyReward), videoScaler()));
  KVAnalyst::EventAddTime("VideoOverDouble");
}

}  // namespace carbox
