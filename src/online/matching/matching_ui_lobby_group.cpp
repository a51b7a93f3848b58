/*
 * Lists the rooms that the server reports and turns the player's choices into join or create
 * requests. Init connects or joins the lobby behind the wait mask; OnRoomList stores each report
 * in `rooms`, and FreshRoomList rebuilds the rows from it. A click on a row sets `info`, the
 * selected room that JoinSelected and CheckPassword act on. The outcome of a request arrives in a
 * callback, which opens the room page or shows a hint, so code that raises the mask relies on that
 * callback to lower it after a failure.
 */
#include "online/matching/matching_ui_lobby_group.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/net/peer_text.h"
#include "engine/net/secrets.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "modes/levels/level_data_manager.h"
#include "online/matching/online_setup.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

using Mode = MatchingUtils::Mode;

constexpr float kWatchdogSeconds = 5;
constexpr size_t kRoomIdBytes = 16;
constexpr int kPasswordLength = 4;
// Also serves as a marker: the lock field's change handler compares against it to tell this
// message from a typed password.
constexpr std::string_view kWrongPassword = "输入密码错误";

/// A room's name and its master's are the players' own words, so every cell of a row shows as it is written.
void SetChildText(GameObject& row, int child, std::string_view text) {
  GameObject* object = row.Child(child);
  if (auto* label = object ? object->GetInChildren<ui::Text>(Inactive::Include) : nullptr) label->SetLiteral(text);
}

}  // namespace

// Fills the row by child position, so the prefab's order matters: 0 holds the button, 1 the group
// with the lock, 2 to 5 the id, name, mode and master, and 6 the count, such as "3 / 16". A click
// hands over this row's own copy of the room.
void MatchingUI_RoomRect::Init(net::RoomInfo room, std::function<void(const net::RoomInfo&)> cb) {
  info = std::move(room);
  GameObject& row = Object();
  if (GameObject* cover = row.Child(0))
    if (auto* button = cover->Get<ui::Button>())
      button->onClick.Subscribe(*this, [this, cb = std::move(cb)] { cb(info); });
  if (GameObject* lockGroup = row.Child(1); lockGroup && lockGroup->Child(0)) lockGroup->Child(0)->SetActive(info.locked);
  const auto mode = MatchingUtils::ModeFromName(info.properties.Text("Mode"));
  SetChildText(row, 2, info.properties.Text("RoomID"));
  SetChildText(row, 3, info.properties.Text("RoomName"));
  SetChildText(row, 4, mode && *mode != Mode::All ? MatchingUtils::GetModeName(*mode) : "");
  SetChildText(row, 5, info.properties.Text("MasterName"));
  SetChildText(row, 6, fmt::format("{} / {}", info.playerCount, info.maxPlayers));
  Select(false);
}

void MatchingUI_RoomRect::Select(bool sel) {
  if (auto* image = Object().Get<ui::Image>()) image->color = sel ? Color{0, 0.5f, 0, 1} : Color{1, 1, 1, 0};
}

int MatchingUI_LobbyGroup::GetMaxPeople(Mode g) {
  if (g == Mode::DuiDui || g == Mode::Free) return 16;
  Log::Error("游戏模式错误");
  return 0;
}

void MatchingUI_LobbyGroup::Init(const std::vector<std::any>&) {
  KVAnalyst::EventAddTime("InLobby");
  roomRect = Resources::FindPrefab("RoomRect");
  mode = Mode::All;
  info.reset();
  checkingPassword = false;
  if (net::Rooms().IsReadyForMatchmaking())
    StartRoutine(JoinLobbyRoutine());
  else
    net::Rooms().Connect();
  FreshJoinBtn();
  Mask(true);
  SetText("L_IDContent", "ID: " + Prefs::GetString("UID"));
  SetLiteral("L_NameInputDefult", Prefs::GetString("UserName"));
  if (ui::InputField* input = InputOf("L_NameInput")) {
    // Buttons are wired once, but this set-up runs at each opening; without Clear, handlers would
    // pile up and one edit would be handled several times.
    input->onEndEdit.Clear();
    input->onEndEdit.Subscribe(*this, [this](const std::string& text) {
      if (text.empty()) return SetLiteral("L_NameInputDefult", Prefs::GetString("UserName"));
      Prefs::SetString("UserName", text);
      net::Rooms().SetNickname(text);
    });
  }
  if (ui::InputField* lock = InputOf("L_LockPanelInput")) {
    lock->onValueChanged.Clear();
    lock->onValueChanged.Subscribe(*this, [field = Ref<ui::InputField>(*lock)](const std::string& text) {
      // Acts only on the first change after the wrong-password message. The text test ignores the
      // change made by showing that message, and the content test ends a second call, should
      // SetText raise the event again.
      if (!field || field->content == ui::InputField::Content::Password || text == kWrongPassword) return;
      field->content = ui::InputField::Content::Password;
      field->SetText(text);  // shown again, as stars
    });
  }
  FreshRoomList();
}

void MatchingUI_LobbyGroup::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc = {
      {"L_ReturnBtn", [this] { if (mui) mui->OpenPage(MatchingUIMgr::Page::Exit); }},
      {"L_ModelSelectBtn", [this] { Toggle("L_ModeSelGroup"); }},
      {"L_RandomJoinBtn", [this] { RandomJoin(); }},
      {"L_SearchGroupBtn", [this] { Show("L_SearchGroup", true); }},
      {"L_CreateGroupBtn", [this] { OpenCreatePanel(); }},
      {"L_JoinBtn", [this] { JoinSelected(); }},
      {"L_AllBtn", [this] { SetMode(Mode::All); }},
      {"L_DuiDuiBtn", [this] { SetMode(Mode::DuiDui); }},
      {"L_FreeBtn", [this] { SetMode(Mode::Free); }},
      {"L_LockPanelReturnBtn", [this] { Show("L_LockPanel", false); }},
      {"L_LockPanelConfirmBtn", [this] { CheckPassword(); }},
      {"L_CancelBtn", [this] { Show("L_CreateRoomGroup", false); }},
      {"L_CreateBtn", [this] { CreateRoom(); }},
      {"L_ModeBtn", [this] { Toggle("L_ModeGroup"); }},
      {"L_Create_DuiDui",
       [this] {
         createMode = Mode::DuiDui;
         Show("L_ModeGroup", false);
         SetText("L_ModeBtnText", "怼怼达人");
       }},
      {"L_Create_Free",
       [this] {
         createMode = Mode::Free;
         Show("L_ModeGroup", false);
         SetText("L_ModeBtnText", "自由模式");
       }},
      {"L_MapBtn", [this] { Toggle("L_MapGroup"); }},
      {"L_MapGroup_1",
       [this] {
         modeMap = "Map_1";
         Show("L_MapGroup", false);
         SetText("L_MapBtnText", "Map_1");
       }},
      {"L_SearchBtn", [this] { Search(); }},
      {"L_SCancelBtn", [this] { Show("L_SearchGroup", false); }},
  };
}

void MatchingUI_LobbyGroup::Mask(bool shown) {
  if (mui) mui->ShowMask(shown);
}

void MatchingUI_LobbyGroup::Hint(const std::string& text) {
  if (mui) mui->ShowHint(text);
}

void MatchingUI_LobbyGroup::JoinLobby() { StartRoutine(JoinLobbyRoutine()); }

Routine MatchingUI_LobbyGroup::JoinLobbyRoutine() {
  // The wait also lets Init raise the mask before it is lowered here. The connection may drop
  // meanwhile, so readiness is tested again, and without it the routine ends without joining.
  co_await Seconds(0.5f);
  if (!net::Rooms().IsReadyForMatchmaking()) co_return;
  net::Rooms().JoinLobby();
  Mask(false);
}

void MatchingUI_LobbyGroup::Update() {
  if (cdCount < kWatchdogSeconds) {
    cdCount += Time::Delta();
    return;
  }
  // Picks up what the callbacks did not bring about: a lost connection is opened again, and a
  // ready client outside the lobby joins after half a second. The name "lobby" keeps one such call
  // pending instead of adding a new one each frame.
  if (!net::Rooms().IsConnected())
    net::Rooms().Connect();
  else if (net::Rooms().IsReadyForMatchmaking() && !net::Rooms().InLobby() && !IsInvoking("lobby"))
    Invoke(0.5f, [this] { if (net::Rooms().IsReadyForMatchmaking()) { net::Rooms().JoinLobby(); Mask(false); } }, "lobby");
}

void MatchingUI_LobbyGroup::OnReadyForMatchmaking() {
  Log::Info("连接成功——————lobby");
  // The list is redrawn only after a failure, to replace the no-connection text; the flag is
  // cleared first because FreshRoomList reads it.
  if (std::exchange(unreachable, false)) FreshRoomList();
  JoinLobby();
}

void MatchingUI_LobbyGroup::OnRoomList(const std::vector<net::RoomInfo>& list) {
  Log::Info("更新房间——————————————");
  rooms = list;
  FreshRoomList();
}

// Rebuilds the rows from `rooms` and brings the selection into line with them. A selected room
// that is gone or filtered out is deselected, which also disables the join button.
void MatchingUI_LobbyGroup::FreshRoomList() {
  SetText("L_ModelSelectBtnText", MatchingUtils::GetModeName(mode));
  SetText("L_RoomModeTitleText", MatchingUtils::GetModeName(mode));
  GameObject* content = Find("L_RoomListContent");
  if (!content) return;
  // Destroying a row changes the child list, so the loop walks a copy. The old rows must be gone
  // at once for the ChildCount test below to count only new ones.
  for (GameObject* row : std::vector(content->Children().begin(), content->Children().end())) DestroyNow(*row);

  bool selectedListed = false;
  for (const net::RoomInfo& room : rooms) {
    if (mode != Mode::All && room.properties.Text("Mode") != MatchingUtils::ModeMemberName(mode)) continue;
    if (room.maxPlayers == 0 || !roomRect) continue;
    auto* row = Instantiate(roomRect, content).Get<MatchingUI_RoomRect>();
    if (!row) continue;
    row->Init(room, [this](const net::RoomInfo& chosen) {
      info = chosen;
      FreshJoinBtn();
      // Rooms are told apart by `name`, the random id given at creation, since two rooms may share
      // a RoomName. Selecting one row deselects the others.
      if (GameObject* list = Find("L_RoomListContent"))
        for (GameObject* each : list->Children())
          if (auto* cell = each->Get<MatchingUI_RoomRect>()) cell->Select(cell->info.name == chosen.name);
    });
    // Takes the fresh copy, so that a change such as a new lock state counts in JoinSelected.
    if (info && info->name == room.name) {
      selectedListed = true;
      info = room;
      row->Select(true);
    }
  }
  // With the selection gone, the lock panel would have no room to join, so it closes.
  if (info && !selectedListed) {
    info.reset();
    Show("L_LockPanel", false);
  }
  FreshJoinBtn();
  Show("L_EmptyHint", content->ChildCount() == 0);
  SetText("L_EmptyHint", unreachable ? "没有连上服务器，稍后自动重试" : "还没有房间，创建一个吧");
}

void MatchingUI_LobbyGroup::FreshJoinBtn() { SetInteractable("L_JoinBtn", info.has_value()); }

void MatchingUI_LobbyGroup::SetMode(Mode chosen) {
  mode = chosen;
  Show("L_ModeSelGroup", false);
  info.reset();
  FreshRoomList();
}

void MatchingUI_LobbyGroup::OpenCreatePanel() {
  // Padding keeps four digits: 42 becomes "0042". This is the number shown to players and the
  // fallback room name, not the name that JoinRoom uses.
  roomID = fmt::format("{:04}", Random::Global().Range(0, 10000));
  SetText("L_RoomID", roomID);
  createMode = Mode::Free;
  SetText("L_ModeBtnText", "自由模式");
  Show("L_CreateRoomGroup", true);
}

void MatchingUI_LobbyGroup::CreateRoom() {
  // The server keeps only what it would pass on, so a name that it would have to mend is mended here.
  const std::string typedName = net::CleanText(InputText("L_RNInput"), net::kMostNameCharacters);
  const std::string roomName = typedName.empty() ? roomID : typedName;
  const std::string password = InputText("L_KeyInput");
  // An empty password makes a room without a lock. Otherwise exactly four characters are needed:
  // "abc" is refused here, before any request is sent, and the panel stays open for another try.
  if (!password.empty() && CharacterCount(password) != kPasswordLength) {
    Hint("密码需要4个字");
    Log::Error("密码需要4个字");
    return;
  }
  net::RoomOptions options;
  options.maxPlayers = GetMaxPeople(createMode);
  // The password stays with the server, which lists only that the room is locked.
  options.password = password;
  for (const auto& [key, value] : std::initializer_list<std::pair<const char*, std::string>>{
           {"RoomID", roomID},
           {"RoomName", roomName},
           {"Mode", MatchingUtils::ModeMemberName(createMode)},
           {"Map", modeMap},
           {"MasterName", net::Rooms().Nickname()}}) {
    options.properties.Set(key, value);
    options.listedKeys.emplace_back(key);
  }
  net::Rooms().CreateRoom(net::RandomHex(kRoomIdBytes), std::move(options));
  Show("L_CreateRoomGroup", false);
  Mask(true);
}

void MatchingUI_LobbyGroup::JoinSelected() {
  if (!info) return;
  if (!info->locked) {
    net::Rooms().JoinRoom(info->name);
    Mask(true);
    return;
  }
  if (ui::InputField* input = InputOf("L_LockPanelInput")) input->SetText("");
  Show("L_LockPanel", true);
}

void MatchingUI_LobbyGroup::CheckPassword() {
  if (!info) return;
  // Tells OnJoinRoomFailed that a refusal belongs to the lock panel. No mask is raised here, so
  // the panel stays uncovered while the answer is awaited.
  checkingPassword = true;
  net::Rooms().JoinRoom(info->name, InputText("L_LockPanelInput"));
}

void MatchingUI_LobbyGroup::RandomJoin() {
  net::Properties expected;
  if (mode != Mode::All) expected.Set("Mode", MatchingUtils::ModeMemberName(mode));
  net::Rooms().JoinRandomRoom(std::move(expected));
  Mask(true);
}

void MatchingUI_LobbyGroup::Search() {
  const std::string name = InputText("L_SearchInput");
  if (name.empty()) {
    Hint("没有输入房间名");
    Log::Error("没有输入房间名");
    return;
  }
  net::Properties expected;
  expected.Set("RoomName", name);
  net::Rooms().JoinRandomRoom(std::move(expected), InputText("L_SKeyInput"));
  Show("L_SearchGroup", false);
  Mask(true);
}

void MatchingUI_LobbyGroup::OnJoinedRoom() {
  LevelDataManager::currentLevelData =
      LevelDataManager::Exists() ? LevelDataManager::Instance()->freeOnlineLevelData : LevelDataManager::currentLevelData;
  online::PrepareOnlineCar();
  KVAnalyst::EventAddTime(net::Rooms().IsMaster() ? "CreateRoom" : "JoinRoom");
  Log::Info("加入了房间");
  Show("L_LockPanel", false);
  checkingPassword = false;
  if (mui) mui->OpenPage(MatchingUIMgr::Page::Room);
  // Begin is already set when the game started before this player came. For a game that starts
  // later, the master reports the count in the room page's Confirm.
  if (net::Rooms().RoomProperties().Flag("Begin"))
    KVAnalyst::Event("PlayerCount", std::to_string(net::Rooms().CurrentRoom()->PlayerCount()));
}

void MatchingUI_LobbyGroup::OnCreateRoomFailed(net::Refusal reason) {
  Mask(false);
  Hint(reason == net::Refusal::ServerFull ? "房间太多了，请稍后再试" : "创建房间失败");
  Log::Error("创建房间失败 {}", net::Describe(reason));
}

void MatchingUI_LobbyGroup::OnJoinRoomFailed(net::Refusal reason) {
  // The exchange ends the check, so that a later refusal of a join made without the panel is not
  // taken for a password error. A wrong password or too many guesses leave the panel open; other
  // reasons close it and go on to the general hint.
  if (std::exchange(checkingPassword, false)) {
    if (reason == net::Refusal::WrongPassword) {
      if (ui::InputField* input = InputOf("L_LockPanelInput")) {
        input->content = ui::InputField::Content::Any;  // the message is shown as it is, until the next key
        input->SetText(kWrongPassword);
      }
      return;
    }
    if (reason == net::Refusal::TooManyGuesses) return Hint("输错次数太多，请稍后再试");
    Show("L_LockPanel", false);
  }
  Mask(false);
  Hint(online::JoinHint(reason));
  Log::Error("加入房间失败 {}  {}", static_cast<int>(reason), net::Describe(reason));
}

void MatchingUI_LobbyGroup::OnJoinRandomFailed(net::Refusal reason) {
  Mask(false);
  Hint(reason == net::Refusal::TooManyGuesses ? "输错次数太多，请稍后再试" : "暂时没有房间");
  Log::Error("暂时没有房间  {}  {}", static_cast<int>(reason), net::Describe(reason));
}

void MatchingUI_LobbyGroup::OnDisconnected(net::DisconnectCause cause) {
  Mask(false);
  Hint(online::DisconnectHint(cause));
  // Set before the redraw, which picks the empty-list text by it. With `rooms` empty, the redraw
  // also drops any selection and closes its lock panel.
  unreachable = true;
  rooms.clear();  // they were the server's, and can no longer be joined
  FreshRoomList();
}

}  // namespace carbox
