/*
 * Shows the entry controls and joins the free-roam room through a chain of callbacks. FreeRoamJoin
 * connects, OnReadyForMatchmaking enters the free lobby, OnJoinedLobby asks for its rooms, and
 * OnRoomList joins the one it gets. `joining` is set for the length of this chain and makes the
 * callbacks ignore events that the pane did not start. A refusal or a lost connection on the way
 * goes to Fail, which ends the chain, shows a hint and disconnects.
 */
#include "online/matching/matching_ui_main_group.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "online/matching/online_setup.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

constexpr std::string_view kFreeLobby = "FreeMode";
constexpr Color kHintRed{1, 0, 0, 1};

std::string Hour() { return std::to_string(Clock::Local().hour); }

}  // namespace

// One class is picked first, and all four characters come from it. Range leaves out its upper end,
// so `high + 1` lets the last character be drawn: for A to Z the call is Range(65, 91).
std::string MakeShortId(Random& random) {
  constexpr std::pair<char, char> kClasses[] = {{'0', '9'}, {'A', 'Z'}, {'a', 'z'}};
  const auto [low, high] = random.Pick(kClasses);
  std::string id;
  for (int i = 0; i < 4; ++i) id += static_cast<char>(random.Range(low, high + 1));
  return id;
}

GameObject* MatchingUI_MainGroup::Find(std::string_view name) const {
  const auto found = dic.find(name);
  return found == dic.end() ? nullptr : found->second.Get();
}

void MatchingUI_MainGroup::OnEnable() {
  RoomCallbacks::OnEnable();
  if (dic.empty()) dic = MatchingUtils::GetAllChild(Object());
  if (GameObject* hint = Find("Hint")) hint->SetActive(false);

  if (Prefs::GetString("UID").empty()) Prefs::SetString("UID", MakeShortId(Random::Global()));
  if (GameObject* id = Find("M_IDContent"))
    if (auto* text = id->GetInChildren<ui::Text>()) text->SetText("ID: " + Prefs::GetString("UID"));
  const auto showName = [this] {
    if (GameObject* shown = Find("M_NameInputDefult"))
      if (auto* text = shown->Get<ui::Text>()) text->SetLiteral(Prefs::GetString("UserName"));
  };
  showName();

  if (GameObject* object = Find("M_NameInput"))
    if (auto* input = object->Get<ui::InputField>()) {
      // OnEnable runs again whenever the pane is re-enabled, so old handlers are cleared first;
      // otherwise one edit would be handled several times.
      input->onEndEdit.Clear();
      input->onEndEdit.Subscribe(*this, [showName](const std::string& text) {
        if (text.empty()) return showName();
        Prefs::SetString("UserName", text);
        net::Rooms().SetNickname(text);
      });
    }

  const std::pair<const char*, Action> handlers[] = {
      {"M_Model_1", [] { Log::Info("点击挑战模式，未实现"); }},
      {"M_Model_2", [] { Log::Info("休闲模式，未实现"); }},
      {"M_Model_3", [this] { FreeRoamJoin(); }},
      {"M_LobbyBtn", [this] { OpenLobby(); }},
  };
  for (const auto& [name, action] : handlers) {
    GameObject* object = Find(name);
    auto* button = object ? object->Get<ui::Button>() : nullptr;
    if (!button) continue;
    button->onClick.Clear();
    // The action is copied because `handlers` ends with OnEnable. Busy is tested at each click, so
    // an open room lobby blocks all four buttons.
    button->onClick.Subscribe(*this, [this, handler = action] {
      if (Busy()) return;
      net::Rooms().SetNickname(Prefs::GetString("UserName"));
      handler();
    });
  }
}

void MatchingUI_MainGroup::Update() {
  if (GameObject* loading = Find("Loading"); loading && loading->ActiveInHierarchy())
    loading->Rotate({0, 0, -180 * Time::Delta()});
}

void MatchingUI_MainGroup::FreeRoamJoin() {
  net::Rooms().automaticSceneSync = true;
  // Set before Connect, since the callbacks that follow do nothing without it.
  joining = true;
  online::PrepareOnlineCar();
  net::Rooms().Connect();
  if (GameObject* mask = Find("Mask")) mask->SetActive(true);
  KVAnalyst::Event("ClickOnlineBtn", Hour());
  KVAnalyst::EventAddTime("ClickOnlineBtn_AddTime");
}

void MatchingUI_MainGroup::OpenLobby() {
  roomUI = online::OpenRoomUI(Object());
}

void MatchingUI_MainGroup::OnReadyForMatchmaking() {
  if (joining && !net::Rooms().InRoom()) net::Rooms().JoinLobby(std::string(kFreeLobby));
}

void MatchingUI_MainGroup::OnJoinedLobby() {
  if (joining) net::Rooms().RequestRoomList(std::string(kFreeLobby), "C0 = 'Free'");
}

void MatchingUI_MainGroup::OnRoomList(const std::vector<net::RoomInfo>& rooms) {
  if (!joining) return;
  Log::Info("触发了房间更新  {}", rooms.size());
  // Exactly one room with space is accepted; none, several or a full one ends in Fail. With 15 of
  // 16 present the join goes ahead and 16 is reported, counting this player.
  if (rooms.size() == 1 && rooms[0].playerCount < rooms[0].maxPlayers) {
    KVAnalyst::Event("JoinRoomHour", Hour());
    KVAnalyst::EventAddTime("JoinRoomHour_AddTime");
    KVAnalyst::Event("PlayerCount", std::to_string(rooms[0].playerCount + 1));
    net::Rooms().JoinRoom(rooms[0].name);
    return;
  }
  Log::Error("没有房间");
  Fail("房间人数已满");
}

void MatchingUI_MainGroup::OnRoomListFailed(net::Refusal reason) {
  if (!joining) return;
  Log::Error("没有拿到房间列表 {}", net::Describe(reason));
  Fail(online::JoinHint(reason));
}

void MatchingUI_MainGroup::OnJoinedRoom() {
  if (std::exchange(joining, false)) Log::Info("加入了自由模式房间");
}

void MatchingUI_MainGroup::OnJoinRoomFailed(net::Refusal reason) {
  if (!joining) return;
  Log::Error("加入房间失败 {}", net::Describe(reason));
  Fail(online::JoinHint(reason));
}

void MatchingUI_MainGroup::OnDisconnected(net::DisconnectCause cause) {
  if (!joining) return;
  Fail(online::DisconnectHint(cause));
}

void MatchingUI_MainGroup::Fail(std::string hint) {
  // Cleared first, so that an OnDisconnected brought on by the Disconnect below returns early
  // instead of calling Fail again with another hint.
  joining = false;
  if (GameObject* mask = Find("Mask")) mask->SetActive(false);
  // Two fades at once would fight over the label's colour and visibility.
  StopRoutine(hintCor);
  hintCor = StartRoutine(Hint(std::move(hint)));
  net::Rooms().Disconnect();
}

Routine MatchingUI_MainGroup::Hint(std::string text) {
  GameObject* hint = Find("Hint");
  auto* label = hint ? hint->GetInChildren<ui::Text>(Inactive::Include) : nullptr;
  if (!label) co_return;
  label->SetText(text);
  label->color = kHintRed;
  hint->SetActive(true);
  co_await Seconds(1);
  // Alpha falls by 2 per second, so the fade takes half a second after the one-second hold,
  // whatever the frame rate.
  for (float alpha = 1; alpha > 0; alpha -= 2 * Time::Delta()) {
    label->color = kHintRed.WithAlpha(alpha);
    co_await EndOfFrame();
  }
  hint->SetActive(false);
}

}  // namespace carbox
