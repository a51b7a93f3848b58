/*
 * Gives the operator two screens: one opens the free-roam room, the other runs air drops in it.
 * Opening is a chain of callbacks, from connecting to the lobby, the room and the city scene, and
 * the creating flag marks that it is under way. In the room, Update counts down, publishes the
 * time left and hands the three phase lengths to the air-drop runner. The timings live in fields
 * for the running session and in Prefs for the next one.
 */
#include "online/freeroam/free_mode_server.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/ui/input_field.h"
#include "foundation/flow/game_scene_manager.h"
#include "modes/levels/level_data_manager.h"

namespace carbox {
namespace {

using namespace DuobaoKeys;

constexpr const char* kRoomName = "ServerRm";
constexpr int kMostPlayers = 21;

}  // namespace

bool IsOperatorClient() { return Settings::Get("operator", false); }

// Spaces around a typed number do not spoil it: " 90 " gives 90.
std::optional<int> ParseOperatorNumber(std::string_view text) { return ParseInt(Trim(text)); }

void FreeMode_Server::Start() {
  Init(nullptr);
  // Without a window nobody could press the button, so it presses itself.
  if (Settings::Get("operatorAutoStart", false)) CreateRoom();
}

void FreeMode_Server::Init(const std::vector<std::any>&) { Status("未连接"); }

void FreeMode_Server::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc.emplace_back("CreateRoom", [this] { CreateRoom(); });
  btnFunc.emplace_back("ExitBtn", [this] { Destroy(Object()); });
}

void FreeMode_Server::Status(const std::string& text) { SetText("StatusText", text); }

void FreeMode_Server::CreateRoom() {
  Log::Info("点击！！！CreateRoom");
  // Set before connecting, because the callbacks that carry the chain on do nothing without it.
  creating = true;
  Status("正在连接……");
  net::Rooms().SetNickname(Settings::Text("online.operatorName", "空投管理员"));
  try {
    net::Rooms().ConnectAsOperator();
  } catch (const std::runtime_error& error) {  // a key that others can read, or too short to keep anyone out
    creating = false;
    Log::Error("{}", error.what());
    Status("管理员密钥不可用");
  }
}

void FreeMode_Server::OnReadyForMatchmaking() {
  if (creating) net::Rooms().JoinLobby("FreeMode");
}

void FreeMode_Server::OnJoinedLobby() {
  if (!creating) return;
  net::RoomOptions options{.maxPlayers = kMostPlayers, .listedKeys = {"C0"}};
  options.properties.Set("C0", std::string("Free"));
  net::Rooms().CreateRoom(kRoomName, std::move(options));
  net::Rooms().automaticSceneSync = true;
  Status("正在创建房间……");
}

void FreeMode_Server::OnJoinedRoom() {
  // Tests and clears the flag in one step, so a later join that this screen did not ask for does
  // not load the city again.
  if (!std::exchange(creating, false)) return;
  Log::Info("自由模式房间已开放：{}", kRoomName);
  if (LevelDataManager::Exists()) LevelDataManager::currentLevelData = LevelDataManager::Instance()->freeOnlineLevelData;
  GameSceneManager::EnterOnlineGameScene(SceneType::City);
}

void FreeMode_Server::OnCreateRoomFailed(net::Refusal reason) {
  creating = false;
  Log::Error("The free-roam room was not created: {}.", net::Describe(reason));
  Status(reason == net::Refusal::NotAllowed ? "服务器不认可这个管理员密钥" : "房间已存在或无法创建");
}

void FreeMode_Server::OnDisconnected(net::DisconnectCause) {
  // A connection lost after the room was entered is not this screen's concern; the in-room screen
  // has its own handler.
  if (!std::exchange(creating, false)) return;
  Log::Error("The room server cannot be reached.");
  Status("无法连接服务器");
}

void FreeMode_ServerInGame::Start() {
  Init(nullptr);
}

void FreeMode_ServerInGame::Init(const std::vector<std::any>&) {
  if (const Prefab runner = Resources::FindPrefab("Server_Duobao")) duobao = Instantiate(runner).Get<FreeMode_Server_Duobao>();
  Duobao_ActCD = static_cast<float>(Prefs::GetInt("Server_Duobao_ActCD", 600));
  Duobao_readyTime = Prefs::GetInt("Server_Duobao_readyTime", 60);
  Duobao_TakeTime = Prefs::GetInt("Server_Duobao_takeTime", 120);
  Duobao_gameTime = Prefs::GetInt("Server_Duobao_gameTime", 120);
  // The room starts with no drop running and no time left over from before; the first Update then
  // publishes the real countdown.
  net::Rooms().SetRoomProperty(ing, false);
  net::Rooms().SetRoomProperty(actCD, 0.f);
  // Set once the timings are loaded, since Update would otherwise find a countdown that has not
  // been filled in yet.
  isInit = true;
  for (const auto& [input, value] : {std::pair{"ActCDField", static_cast<int>(Duobao_ActCD)},
                                     {"ReadyCD", Duobao_readyTime}, {"InGameCD", Duobao_gameTime},
                                     {"TakeCD", Duobao_TakeTime}})
    if (ui::InputField* field = InputOf(input)) field->SetText(std::to_string(value));
}

void FreeMode_ServerInGame::RegBtnFunc(ButtonMap& btnFunc, const std::vector<std::any>&) {
  btnFunc = {
      {"ExitBtn",
       [this] {
         stopped = true;
         Destroy(Object());
       }},
      {"ActCDFieldBtn",
       [this] {
         // This replaces the countdown that is running: 30 entered with 400 s left brings the drop
         // in 30 s. The other three lengths are read when the next drop starts.
         Edit("ActCDField", "Server_Duobao_ActCD", "输入的活动间隔有误",
              [this](int value) { Duobao_ActCD = static_cast<float>(value); });
       }},
      {"ReadyCDBtn",
       [this] { Edit("ReadyCD", "Server_Duobao_readyTime", "输入的准备间隔有误", [this](int v) { Duobao_readyTime = v; }); }},
      {"InGameCDBtn",
       [this] {
         Edit("InGameCD", "Server_Duobao_gameTime", "输入的抢夺倒计时的时间有误", [this](int v) { Duobao_gameTime = v; });
       }},
      {"TakeCDBtn",
       [this] {
         Edit("TakeCD", "Server_Duobao_takeTime", "输入的拿取空投倒计时的时间有误", [this](int v) { Duobao_TakeTime = v; });
       }},
      {"MasterBtn", [] { net::Rooms().TakeMaster(); }},
      {"ClearBtn",
       [] {
         // The flag does not remove anyone by itself; each player's own car finds it in MineCar
         // and leaves the room.
         for (const net::Player& player : net::Rooms().Players()) net::Rooms().SetPlayerProperty(player.actor, kickout, true);
       }},
  };
}

void FreeMode_ServerInGame::Edit(const char* input, const char* preference, const char* failure,
                                 const std::function<void(int)>& apply) {
  const std::optional<int> value = ParseOperatorNumber(InputText(input));
  // A text that is no number leaves both the running value and the stored one as they were.
  if (!value) return Log::Error("{}", failure);
  apply(*value);
  Prefs::SetInt(preference, *value);
}

void FreeMode_ServerInGame::Update() {
  if (!isInit || !net::Rooms().InRoom()) return;
  const net::Properties& room = net::Rooms().RoomProperties();
  SetText("StateText", room.Flag(ing) ? "空投活动进行中" : "距离下一次空投：" + std::to_string(static_cast<int>(Duobao_ActCD)) + " 秒");
  SetText("PlayersText", fmt::format("房间人数：{}", net::Rooms().Players().size()));
  // A room without the key gets it back as false, and counting goes on in a later frame.
  if (!room.Has(ing)) {
    net::Rooms().SetRoomProperty(ing, false);
    return;
  }
  // The countdown stands still while a drop is running.
  if (room.Flag(ing)) return;
  if (Duobao_ActCD <= 0) {
    net::Rooms().SetRoomProperty(actCD, 0.f);
    // The next countdown is loaded before the runner starts, from Prefs, so it uses the last
    // interval the operator saved.
    Duobao_ActCD = static_cast<float>(Prefs::GetInt("Server_Duobao_ActCD", 600));
    if (duobao) duobao->Init(Duobao_readyTime, Duobao_gameTime, Duobao_TakeTime);
    return;
  }
  // The last step can pass zero: 0.01 s left less a frame of 0.016 s publishes -0.006, and the
  // next frame puts 0 in its place and starts the drop.
  Duobao_ActCD -= Time::Delta();
  net::Rooms().SetRoomProperty(actCD, Duobao_ActCD);
}

// Loading the scene gives up this countdown; the lengths entered by the operator survive in Prefs.
void FreeMode_ServerInGame::OnDisconnected(net::DisconnectCause) {
  Log::Error("The operator lost the room server; it starts again from the beginning.");
  Scenes::Load("OperatorScene");
}

}  // namespace carbox
