/*
 * Shows the players of the joined room, tracks who is ready and starts the game. Ready and
 * ForceExit are player properties and Begin is a room property: a button writes one through the
 * room service, and the clients read it back in a callback or in Update. FreshPlayerUI and
 * FreshBtn redraw from the service's current state, so they can be repeated freely and in either
 * order. Leaving ends in OnLeftRoom, which returns to the lobby page.
 */
#include "online/matching/matching_ui_room_group.h"

#include "engine/core/log.h"
#include "engine/net/peer_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "foundation/flow/game_scene_manager.h"
#include "modes/levels/level_data_manager.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

void SetChildText(GameObject* object, std::string_view text) {
  if (auto* label = object ? object->GetInChildren<ui::Text>(Inactive::Include) : nullptr) label->SetText(text);
}

void SetName(GameObject* object, std::string_view name) {
  if (auto* label = object ? object->GetInChildren<ui::Text>(Inactive::Include) : nullptr) label->SetLiteral(name);
}

}  // namespace

// A null player empties the slot. A given player is copied, so the slot does not depend on the
// pointer after the call.
void MatchingUI_PeopleRect::Init(const net::Player* shown) {
  player = shown ? std::optional(*shown) : std::nullopt;
  GameObject& slot = Object();
  for (int child = 1; child <= 4; ++child)
    if (GameObject* part = slot.Child(child)) part->SetActive(shown != nullptr);
  auto* readyImage = slot.Child(0) ? slot.Child(0)->Get<ui::Image>() : nullptr;
  if (!shown) {
    if (readyImage) {
      readyImage->sprite = {};
      readyImage->color = {1, 1, 1, 0};
    }
    return;
  }
  const bool ready = shown->properties.Flag("Ready");
  if (readyImage) {
    readyImage->sprite = ready ? readyImg : ui::Sprite();
    readyImage->color = ready ? kWhite : Color{1, 1, 1, 0};
  }
  if (GameObject* info = slot.Child(1)) SetChildText(info->Child(2), "等级1");
  const net::Room* room = net::Rooms().CurrentRoom();
  const bool isMaster = room && room->master == shown->actor;
  SetName(slot.Child(2), shown->nickname + (isMaster ? "(房主)" : ""));
  SetChildText(slot.Child(3), ready ? "已准备" : "未准备");
  GameObject* group = slot.Child(4);
  GameObject* remove = group ? group->Child(0) : nullptr;
  if (!remove) return;
  // Only the master sees the remove button, and not on its own slot.
  remove->SetActive(net::Rooms().IsMaster() && shown->actor != net::Rooms().LocalActor());
  if (auto* button = remove->Get<ui::Button>()) {
    // Init runs at every refresh, so the old handler goes first. The click only marks the player;
    // that player's own Update sees ForceExit and leaves.
    button->onClick.Clear();
    button->onClick.Subscribe(*this, [actor = shown->actor] { net::Rooms().SetPlayerProperty(actor, "ForceExit", true); });
  }
}

void MatchingUI_RoomGroup::Init(const std::vector<std::any>&) {
  leaving = false;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (GameObject* object = Find(fmt::format("PeopleRect_{}", slot)))
      if (auto* rect = object->Get<MatchingUI_PeopleRect>()) rect->Init(nullptr);
  StartChat();
  if (mui) mui->ShowMask(false);
  // The master counts as ready from the start, because Confirm tests every player and the master's
  // button starts the game instead of toggling Ready.
  net::Rooms().SetOwnProperty("Ready", net::Rooms().IsMaster());
  SetLiteral("R_RNDefult", net::Rooms().RoomProperties().Text("RoomName"));
  // The mode button only shows the room's mode.
  if (const auto mode = MatchingUtils::ModeFromName(net::Rooms().RoomProperties().Text("Mode")); mode && *mode != MatchingUtils::Mode::All)
    SetText("R_ModeBtnText", MatchingUtils::GetModeName(*mode));
  if (ui::InputField* input = InputOf("R_RNInput")) {
    input->onEndEdit.Clear();
    input->onEndEdit.Subscribe(*this, [](const std::string& typed) {
      const std::string text = net::CleanText(typed, net::kMostNameCharacters);  // as the server would keep it
      if (!text.empty()) net::Rooms().SetRoomProperty("RoomName", text);
    });
  }
  FreshPlayerUI();
  FreshBtn();
}

void MatchingUI_RoomGroup::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc.emplace_back("R_ConfirmBtn", [this] { Confirm(); });
  btnFunc.emplace_back("R_CancelBtn", [] { net::Rooms().LeaveRoom(); });
  btnFunc.emplace_back("R_ModeBtn", [] {});
  RegChatButtons(btnFunc);
}

void MatchingUI_RoomGroup::Confirm() {
  if (!net::Rooms().IsMaster()) {
    net::Rooms().SetOwnProperty("Ready", !net::Rooms().OwnProperties().Flag("Ready"));
    return FreshBtn();
  }
  // One unready player stops the start, before anything has been changed.
  for (const net::Player& player : net::Rooms().Players())
    if (!player.properties.Flag("Ready")) return mui ? mui->ShowHint("还有玩家未准备") : void();
  KVAnalyst::Event("PlayerCount", std::to_string(net::Rooms().Players().size()));
  if (mui) mui->ShowMask(true);
  // Begin makes the other clients raise their mask in Update.
  net::Rooms().SetRoomProperty("Begin", true);
  if (LevelDataManager::Exists()) LevelDataManager::currentLevelData = LevelDataManager::Instance()->freeOnlineLevelData;
  GameSceneManager::EnterOnlineGameScene(SceneType::City);
}

void MatchingUI_RoomGroup::FreshBtn() {
  const bool master = net::Rooms().IsMaster();
  const bool ready = net::Rooms().OwnProperties().Flag("Ready");
  // True only for a guest who is not ready. As an index it is then 1, hence the size test; the
  // master and a ready guest use picture 0.
  const bool second = !master && !ready;
  if (ui::Image* image = ImageOf("R_ConfirmBtn"); image && btnImg.size() > 1) image->sprite = btnImg[second];
  if (ui::Image* image = ImageOf("R_ConfirmBtn")) image->color = second ? ui::theme::kGood : ui::theme::kAccent;
  SetText("R_ConfirmBtnText", master ? "开始" : ready ? "取消准备" : "准备");
}

void MatchingUI_RoomGroup::FreshPlayerUI() {
  const auto players = net::Rooms().Players();
  // Slots count from 1 and players from 0: with three players, slots 1 to 3 take players[0] to
  // players[2], and the rest are emptied.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (GameObject* object = Find(fmt::format("PeopleRect_{}", slot)))
      if (auto* rect = object->Get<MatchingUI_PeopleRect>())
        rect->Init(slot <= static_cast<int>(players.size()) ? &players[slot - 1] : nullptr);
  if (const net::Room* room = net::Rooms().CurrentRoom())
    SetText("R_PlayerCount", fmt::format("{} / {}", room->PlayerCount(), room->maxPlayers));
}

void MatchingUI_RoomGroup::Update() {
  cListener.Update();
  const net::Properties& own = net::Rooms().OwnProperties();
  // `leaving` keeps later frames from asking again before the room is left, and Init resets it.
  // The property is cleared so that an old request does not act in the next room.
  if (!leaving && own.Flag("ForceExit")) {
    leaving = true;
    net::Rooms().SetOwnProperty("ForceExit", {});
    net::Rooms().LeaveRoom();
  }
  if (net::Rooms().RoomProperties().Flag("Begin") && mui) mui->ShowMask(true);
}

void MatchingUI_RoomGroup::OnMasterChanged() {
  FreshPlayerUI();
  FreshBtn();
  // The new master may not have been ready, which would block its own Confirm. MasterName is
  // renewed because the lobby rows show it.
  if (!net::Rooms().IsMaster()) return;
  net::Rooms().SetRoomProperty("MasterName", net::Rooms().Nickname());
  net::Rooms().SetOwnProperty("Ready", true);
}

void MatchingUI_RoomGroup::OnPlayerEntered(const net::Player&) {
  FreshPlayerUI();
  // A full room is closed to newcomers; OnPlayerLeft opens it again once a place is free, say at
  // 15 of 16.
  if (const net::Room* room = net::Rooms().CurrentRoom(); room && room->IsFull()) net::Rooms().SetRoomFlags(false, false);
}

void MatchingUI_RoomGroup::OnPlayerLeft(const net::Player&) {
  FreshPlayerUI();
  if (const net::Room* room = net::Rooms().CurrentRoom(); room && !room->IsFull() && !room->open)
    net::Rooms().SetRoomFlags(true, true);
}

void MatchingUI_RoomGroup::OnPlayerPropertiesChanged(const net::Player&) {
  FreshPlayerUI();
  FreshBtn();
}

void MatchingUI_RoomGroup::OnLeftRoom() {
  cListener.Disconnect();
  if (mui) mui->OpenPage(MatchingUIMgr::Page::Lobby);
}

}  // namespace carbox
