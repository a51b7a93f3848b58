/*
 * Fills the air-drop screens from the room's properties, which these classes read and never write.
 * The sign-up pop-up polls them twice a second in a routine, while the countdown labels read them
 * each frame. The pop-up's buttons hand the player's choice to the two actions given to Init. The
 * reward screen shows what its arguments say and waits for its button.
 */
#include "online/freeroam/duobao_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "online/freeroam/free_mode_server_duobao.h"

namespace carbox {

// 125 s gives "02:05". Minutes are not carried into hours, so 6000 s gives "100:00".
std::string DuobaoClock(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string NextEventText(float seconds) {
  // The cast drops the fraction, so 125.9 shows 2 minutes 5 seconds, and saturating avoids the
  // undefined behaviour of a plain cast from a float beyond int's range.
  const int whole = SaturatingCast<int>(seconds);  // sent by the room's master
  return fmt::format("距离下一次活动还有{:02}分{:02}秒", whole / 60, whole % 60);
}

void FreeMode_UI_Duobao::Init(const std::vector<std::any>& objs) {
  // With fewer than two arguments both actions stay empty, and the join and cancel buttons then
  // just swap places.
  if (objs.size() > 1) {
    joinCB = std::any_cast<Action>(objs[0]);
    cancelJoinCB = std::any_cast<Action>(objs[1]);
  }
  StartRoutine(Refresh());
}

void FreeMode_UI_Duobao::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc = {
      {"DuobaoBtn", [this] { Show("BG", true); }},
      {"CancelBtn", [this] { Show("BG", false); }},
      {"JoinBtn",
       [this] {
         if (joinCB) joinCB();
         Show("JoinCancelBtn", true);
         Show("JoinBtn", false);
       }},
      {"JoinCancelBtn",
       [this] {
         if (cancelJoinCB) cancelJoinCB();
         Show("JoinBtn", true);
         Show("JoinCancelBtn", false);
       }},
  };
}

Routine FreeMode_UI_Duobao::Refresh() {
  co_await Seconds(0.5f);
  for (;;) {
    const int left = net::Rooms().RoomProperties().Get<int32_t>(DuobaoKeys::readyTime);
    int count = 0;
    // A player who has signed up adds 1, the others 0.
    for (const net::Player& player : net::Rooms().Players()) count += player.properties.Flag(DuobaoKeys::join);
    SetText("Timer1", DuobaoClock(left));
    SetText("Timer2", DuobaoClock(left));
    SetText("Count", std::to_string(count) + "人参与");
    co_await Seconds(0.5f);
  }
}

void FreeMode_UI_DuobaoActCDUI::Update() {
  const net::Properties& room = net::Rooms().RoomProperties();
  if (room.Has(DuobaoKeys::actCD)) SetText("ActCDText", NextEventText(room.Get<float>(DuobaoKeys::actCD)));
}

// The endCD group is set last and so wins if both times are set; with both at zero the last
// picture stays.
void FreeMode_UI_DuobaoInGame::Update() {
  const net::Properties& room = net::Rooms().RoomProperties();
  const int take = room.Get<int32_t>(DuobaoKeys::takeTime), end = room.Get<int32_t>(DuobaoKeys::endCD);
  if (take != 0) {
    Show("Group1", true);
    Show("Group2", false);
    SetText("CD", "剩余时间：" + DuobaoClock(take));
  }
  if (end != 0) {
    Show("Group1", false);
    Show("Group2", true);
    SetText("CD2", DuobaoClock(end));
  }
}

void FreeMode_UI_DuobaoReward::Init(const std::vector<std::any>& objs) {
  const int kind = !objs.empty() ? std::any_cast<int>(objs[0]) : 2;
  const int count = objs.size() > 1 ? std::any_cast<int>(objs[1]) : 0;
  const int money = objs.size() > 2 ? std::any_cast<int>(objs[2]) : 0;
  Show("Group1", kind == 1);
  Show("Group2", kind == 2);
  if (kind == 1) {
    SetText("Winner_1", "X" + std::to_string(count));
    SetText("Winner_2", "X" + std::to_string(money));
    return;
  }
  SetText("Other_1", "X" + std::to_string(count));
  SetText("Other_2", "X" + std::to_string(money));
  // The sprite belongs to kind 2; the winner's branch has already returned.
  if (ui::Image* image = ImageOf("Sprite"); image && objs.size() > 3)
    image->sprite = std::any_cast<ui::Sprite>(objs[3]);
}

void FreeMode_UI_DuobaoReward::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc.emplace_back("ConfirmBtn", [this] { Destroy(Object()); });
}

Routine FreeMode_UI_Duobao_NotEnough::Fade() {
  co_await Seconds(1);
  auto* group = Object().Get<ui::CanvasGroup>();
  if (!group) co_return;
  while (group->alpha > 0) {
    co_await EndOfFrame();
    group->alpha -= 2 * Time::Delta();
  }
  Destroy(Object());
}

}  // namespace carbox
