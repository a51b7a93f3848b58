/*
 * Polls the owner's and the room's properties ten times a second and turns them into the car's
 * status, screens and marker. On the owner's client MineCar walks through sign-up, contest and
 * settlement; elsewhere OtherCar mirrors the owner's flags. Steals are decided on the master in
 * OnHitPlayer and travel as the ownDes property, which the polls of the other clients pick up.
 * Init has to come first: it sets ctrPlayer, on which Owner and IsMine rest, and starts the poll.
 */
#include "online/freeroam/free_mode_car_duobao.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/net/network_view.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/panels/game_panel.h"
#include "foundation/panels/pause_panel.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/hud/hud_buttons.h"
#include "online/freeroam/car_network_sync.h"
#include "online/freeroam/free_mode_server_duobao.h"
#include "online/matching/matching_ui_base.h"
#include "online/online_resources.h"
#include "painting/cards/painting_card_manager.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

using namespace DuobaoKeys;
using Status = FreeMode_Duobao_Status;

constexpr float kPollSeconds = 0.1f;
// Two cars that have just met may touch again at once; without this pause the crate could flip
// straight back.
constexpr float kStealGuard = 2;  ///< s in which neither car of a steal can take the crate again
constexpr int kMostPrizeCount = 100, kMostPrizeMoney = 1'000'000;

}  // namespace

// "1,3,5000" gives 3 keys and 5000 money, while "1,3" and "3,1,1" give none. The text comes out of
// a player property, so the limits cap what Payout can add to the wallet.
std::optional<DuobaoPrize> ParsePrize(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 3) return {};
  const auto kind = ParseInt(parts[0]), count = ParseInt(parts[1]), money = ParseInt(parts[2]);
  if (!kind || !count || !money || (*kind != 1 && *kind != 2)) return {};
  if (*count < 0 || *count > kMostPrizeCount || *money < 0 || *money > kMostPrizeMoney) return {};
  return DuobaoPrize{*kind, *count, *money};
}

void FreeMode_Car_Duobao::Init() {
  if (auto* player = Object().Get<PlayerController>(); player && player->vehicleDamage)
    player->vehicleDamage->OnHitPlayer.Subscribe(*this, &FreeMode_Car_Duobao::OnHitPlayer);
  if (const auto* view = Object().Get<net::NetworkView>()) ctrPlayer = view->OwnerActor();
  getIcon = "crate";
  hitCD = 0;
  // This clears what an earlier contest left and also makes the keys exist, since SyncData waits
  // for their presence, whatever their value. A copy skips it because SetOwnProperty writes to the
  // local player, not to the car's owner.
  if (IsMine()) {
    for (const char* key : {kickout, join, inGame, DuobaoKeys::ownDes, died}) net::Rooms().SetOwnProperty(key, false);
    net::Rooms().SetOwnProperty(reward, std::string());
  }
  StartRoutine(UpdateCor());
}

// Until the owner's six keys and the room's two have arrived, the poll does nothing, so a
// half-filled state is not taken for flags that are off.
bool FreeMode_Car_Duobao::SyncData() const {
  const net::Properties& owner = Owner();
  for (const char* key : {kickout, join, inGame, DuobaoKeys::ownDes, died, reward})
    if (!owner.Has(key)) return false;
  const net::Properties& room = net::Rooms().RoomProperties();
  return room.Has(readyTime) && room.Has(inGame);
}

Routine FreeMode_Car_Duobao::UpdateCor() {
  co_await Seconds(kPollSeconds);
  while (!kickedOut) {
    if (SyncData()) IsMine() ? MineCar() : OtherCar();
    co_await Seconds(kPollSeconds);
  }
}

void FreeMode_Car_Duobao::ShowMarker(bool shown) {
  // The marker is made on the first call, even one that hides it; signing up uses
  // ShowMarker(false) to have it ready beforehand.
  if (!baoxiang_Ani) {
    const Prefab marker = Resources::FindPrefab("Duobao_WinnerAni");
    if (!marker) return;
    baoxiang_Ani = Instantiate(marker, &Object());
    baoxiang_Ani->SetLocalPosition(kZero);
  }
  baoxiang_Ani->SetActive(shown);
}

void FreeMode_Car_Duobao::OtherCar() {
  const net::Properties& owner = Owner();
  // join is tested before inGame, so a car with both flags counts as Ready.
  if (owner.Flag(join)) {
    fds = Status::Ready;
    return;
  }
  if (owner.Flag(inGame)) {
    fds = Status::InGame;
    if (owner.Flag(DuobaoKeys::ownDes) != ownDes) {
      ownDes = owner.Flag(DuobaoKeys::ownDes);
      ShowMarker(ownDes);
      SetMapIcon(ownDes);
    }
    return;
  }
  fds = Status::None;
  if (std::exchange(ownDes, false)) SetMapIcon(false);  // the winner's car gets its own icon back
  if (baoxiang_Ani) DestroyNow(*baoxiang_Ani);
}

void FreeMode_Car_Duobao::SetMapIcon(bool holding) {
  const auto* sync = Object().Get<CarNetworkSync>();
  auto* image = sync && sync->miniMapIcon ? sync->miniMapIcon->Get<ui::Image>() : nullptr;
  if (!image) return;
  // The car's own sprite is saved once, before the first overwrite. Saving it on later calls could
  // store the crate as the original.
  if (!oriIcon) oriIcon = image->sprite;
  image->sprite = holding ? getIcon : oriIcon;
  image->color = holding ? Color::Hex(0xFFC640) : Color::Hex(0x4DB8FF);
}

// The new screen takes the pause panel's index and pushes that panel up: with the pause panel at
// 5, the pop-up goes to 5 and the panel to 6. A label goes one past the game panel instead. A
// neighbour under another parent is ignored, as its index counts in another list. Null comes back
// when the prefab or the canvas is missing.
GameObject* FreeMode_Car_Duobao::Screen(const char* resource, const std::vector<std::any>& objs, bool popUp) {
  const Prefab prefab = Resources::FindPrefab(resource);
  GameCanvas* canvas = GameCanvas::Instance();
  if (!prefab || !canvas) return nullptr;
  GameObject& screen = Instantiate(prefab, &canvas->Object());
  const Component* neighbour =
      popUp ? static_cast<const Component*>(canvas->pausePanel.Get()) : canvas->gamePanel.Get();
  if (neighbour && neighbour->Object().Parent() == &canvas->Object())
    screen.SetSiblingIndex(neighbour->Object().SiblingIndex() + (popUp ? 0 : 1));
  if (auto* panel = screen.Get<MatchingUI_Base>()) panel->Init(nullptr, objs);
  return &screen;
}

void FreeMode_Car_Duobao::ShowNotice(const std::string& text) {
  GameObject* notice = Screen("Duobao_PlayerNotEnough");
  // An empty text keeps the words that the prefab came with.
  if (!notice || text.empty()) return;
  GameObject* first = notice->Child(0);
  GameObject* label = first ? first->Child(0) : nullptr;
  if (auto* words = label ? label->Get<ui::Text>() : nullptr) words->SetText(text);
}

// The order of the branches matters, as each of the first three returns: being kicked out, then
// sign-up, then the contest. What follows them is reached when sign-up is over and this player is
// not in a running contest, and there fds still tells which phase was just left.
void FreeMode_Car_Duobao::MineCar() {
  const net::Properties& own = Owner();
  const net::Properties& room = net::Rooms().RoomProperties();
  if (own.Flag(kickout)) {
    kickedOut = true;
    GameSceneManager::EnterMenuScene();
    net::Rooms().LeaveRoom();
    net::Rooms().Disconnect();
    return;
  }
  if (room.Get<int32_t>(readyTime) >= 1) {
    if (own.Flag(join) && fds != Status::Ready) fds = Status::Ready;
    if (!duobaoUI) {
      // The actions hold a Ref, because the pop-up hangs under the canvas and can outlive the car;
      // a press after that does nothing.
      const Action signUp = [self = Ref<FreeMode_Car_Duobao>(*this)] {
        if (!self) return;
        net::Rooms().SetOwnProperty(join, true);
        self->fds = Status::Ready;
        if (!self->baoxiang_Ani) self->ShowMarker(false);
      };
      const Action cancel = [self = Ref<FreeMode_Car_Duobao>(*this)] {
        if (!self) return;
        net::Rooms().SetOwnProperty(join, false);
        self->fds = Status::None;
      };
      if (GameObject* made = Screen("DuobaoUI", {signUp, cancel})) duobaoUI = *made;
    }
    if (duobaoActCDui) DestroyNow(*duobaoActCDui);
    return;
  }
  if (room.Flag(inGame) && own.Flag(inGame)) {
    // fds changes on the first poll of a contest, so the analytics count one entry per contest and
    // not ten a second.
    if (fds != Status::InGame) {
      fds = Status::InGame;
      KVAnalyst::Event("PLayer_Join_DateTime", std::to_string(Clock::Local().hour));
      KVAnalyst::EventAddTime("PLayer_Join");
    }
    if (duobaoUI) DestroyNow(*duobaoUI);
    if (!inGameUI)
      if (GameObject* made = Screen("DuobaoUI_InGame", {}, false)) inGameUI = *made;
    if (own.Flag(DuobaoKeys::ownDes) != ownDes) {
      ownDes = own.Flag(DuobaoKeys::ownDes);
      ShowMarker(ownDes);
      ResetPositionButton::SetActive(!ownDes);
    }
    return;
  }
  if (fds == Status::Ready && own.Flag(died)) {
    GameOver();
    ShowNotice("");
  } else if (fds == Status::InGame) {
    // The prize waits until the room's ing flag is off. It is paid once: GameOver empties the
    // reward and takes fds out of InGame, so the next poll does not come here again.
    if (!room.Flag(ing) && !own.Text(reward).empty()) {
      Payout(own.Text(reward));
      GameOver();
    }
    if (own.Flag(died)) {
      ShowNotice("空投被神秘人带走了，下次争夺将在十分钟后开启");
      GameOver();
    }
  }
  fds = Status::None;
  if (room.Flag(inGame) && !noJoinUI) {
    if (GameObject* made = Screen("DuobaoUI_NoJoinUI", {}, false)) noJoinUI = *made;
    if (duobaoActCDui) DestroyNow(*duobaoActCDui);
  }
  if (!room.Flag(inGame) && !duobaoActCDui) {
    if (GameObject* made = Screen("DuobaoUI_ActCDUI", {}, false)) duobaoActCDui = *made;
    if (noJoinUI) DestroyNow(*noJoinUI);
  }
  CleanActUI();
}

void FreeMode_Car_Duobao::Payout(const std::string& text) {
  Log::Info("获得奖励: {}", online::Printable(text));
  const std::optional<DuobaoPrize> prize = ParsePrize(text);
  if (!prize) return Log::Error("The prize \"{}\" is not one that the air drop gives.", online::Printable(text));
  if (prize->kind == 1) {
    PlayerDataManager::AddMoney(prize->money);
    PlayerDataManager::AddKey(prize->count);
    Screen("DuobaoUI_Reward", {1, prize->count, prize->money});
    return;
  }
  // Without a card the sprite stays empty, but the money is still paid and the screen still gets
  // its four arguments.
  ui::Sprite sprite;
  if (auto* cards = PaintingCardManager::Instance())
    if (auto card = cards->GetRandomCardData()) {
      card->AddCount(prize->count);
      sprite = card->sprite;
    }
  PlayerDataManager::AddMoney(prize->money);
  Screen("DuobaoUI_Reward", {2, prize->count, prize->money, sprite});
}

void FreeMode_Car_Duobao::GameOver() {
  hitCD = 0;
  for (const char* key : {join, inGame, DuobaoKeys::ownDes, died}) net::Rooms().SetOwnProperty(key, false);
  net::Rooms().SetOwnProperty(reward, std::string());
  fds = Status::None;
  ResetPositionButton::SetActive(true);
  CleanActUI();
}

// MineCar also ends its idle polls with this, so it must cope with nothing being there. The
// countdown and no-join labels are left alone, as they belong to the idle state.
void FreeMode_Car_Duobao::CleanActUI() {
  if (duobaoUI) DestroyNow(*duobaoUI);
  if (inGameUI) DestroyNow(*inGameUI);
  if (baoxiang_Ani) DestroyNow(*baoxiang_Ani);
  ownDes = false;
  ResetPositionButton::SetActive(true);
}

void FreeMode_Car_Duobao::Update() {
  if (baoxiang_Ani && baoxiang_Ani->Child(0))
    if (const Camera* camera = Camera::Main()) baoxiang_Ani->Child(0)->LookAt(camera->Object().Position());
  if (hitCD > 0) hitCD -= Time::Delta();
}

// This car must be the holder; the other one only has to be in the contest. If A holds and B meets
// it, B's flag goes on, A's goes off and both get 2 s of hitCD. Should the same contact then be
// reported for B's car, its hitCD refuses it.
void FreeMode_Car_Duobao::OnHitPlayer(PlayerController& ctr) {
  if (!net::Rooms().IsMaster()) return;
  auto* other = ctr.Object().Get<FreeMode_Car_Duobao>();
  if (!other || other->fds != Status::InGame || !Owner().Flag(DuobaoKeys::ownDes) || hitCD > 0) return;
  const net::Player* self = net::Rooms().CurrentRoom()->Find(ctrPlayer);
  const net::Player* rival = net::Rooms().CurrentRoom()->Find(other->ctrPlayer);
  Log::Error("车被撞了！！！！！！！！！  撞击的一方{}", online::Printable(self ? self->nickname : ""));
  Log::Error("车被撞了！！！！！！！！！  另一方{}", online::Printable(rival ? rival->nickname : ""));
  ownDes = false;
  // The new holder is written before the old one is cleared, so the order of writes has two
  // holders for a moment rather than none.
  other->GetDes();
  net::Rooms().SetPlayerProperty(ctrPlayer, DuobaoKeys::ownDes, false);
  hitCD = kStealGuard;
}

// Runs on a client that may not own the car, so the flag is written by actor number and not as an
// own property.
void FreeMode_Car_Duobao::GetDes() {
  ownDes = true;
  hitCD = kStealGuard;
  net::Rooms().SetPlayerProperty(ctrPlayer, DuobaoKeys::ownDes, true);
}

}  // namespace carbox
