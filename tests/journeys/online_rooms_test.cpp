#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "engine/net/connection.h"
#include "engine/net/endpoint.h"
#include "engine/net/secrets.h"
#include "server/limits.h"

#include "online_fixture.h"

namespace carbox {
namespace {

class OnlineRooms : public OnlineJourney {
 protected:
  static void OpenLobby(Player& player) {
    player.Tap("@M_LobbyBtn");
    player.Until("快速加入");
    player.Step(1);  // the list comes once the lobby is joined
  }

  /// From the start of the game to the lobby, as `nickname`.
  static void EnterLobby(Player& player, const std::string& nickname) {
    GoOnline(player, nickname);
    OpenLobby(player);
  }

  /// Opens a room of that name, without a password, from the lobby.
  static void CreateRoom(Player& player, const std::string& name) {
    player.Tap("@L_CreateGroupBtn");
    TypeInto(player, "L_RNInput", name);
    player.Tap("@L_CreateBtn");
  }
};

/// Where the copy of the car with that view number stands, if this player has it.
std::optional<Vec3> CarAt(Player& player, int view) {
  for (const Json& car : player.Find("CarNetworkSync"))
    if (car["name"].As<std::string>().ends_with(std::to_string(view))) return car["position"].As<Vec3>();
  return std::nullopt;
}

std::string Text(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

TEST_F(OnlineRooms, WithNoServerThereAPlayerIsToldSoWithinSecondsAndCanGoBack) {
  // Not at the clock's pace: the game gives up after seconds of its own frames, however fast they run.
  server->Kill();
  Player player({"--set", "online.port=" + port});
  player.StorePref("HavePrivacty", 1);
  GoOnline(player, "独行侠");
  player.Tap("@M_Model_3");
  player.Until("无法连接服务器", 10);
  EXPECT_TRUE(player.CanTap("@M_Model_3")) << "the wait is over";
  OpenLobby(player);
  player.Until("没有连上服务器", 10);
  player.Tap("@L_ReturnBtn");
  player.Tap("@BackButton");
  player.Until("选择模式", 5);
}

TEST_F(OnlineRooms, APlayerOnAComputerThatHoldsAllItsPlacesIsToldTheServerIsFull) {
  // Another program here holds every connection that one address may have, greeted and kept alive; a greeting tells
  // that the server knows of the connection.
  std::atomic<int> held = 0;
  std::jthread squatter([&](const std::stop_token& stop) {
    const auto endpoint = net::Endpoint::Open(server::Limits().connectionsPerAddress);
    for (size_t i = 0; i < server::Limits().connectionsPerAddress; ++i)
      endpoint->Connect("127.0.0.1", static_cast<uint16_t>(std::stoi(port)));
    while (!stop.stop_requested()) {
      endpoint->Poll(5, [&](net::Endpoint::Event&& event) {
        if (event.kind == net::Endpoint::Event::Kind::Connected)
          endpoint->Send(event.peer, net::Channel::Reliable, net::EncodeRequest(net::Hello{}));
        held += event.kind == net::Endpoint::Event::Kind::Packet;
      });
    }
  });
  while (held < static_cast<int>(server::Limits().connectionsPerAddress)) std::this_thread::yield();

  auto player = NewPlayer(3);
  GoOnline(*player, "晚来的");
  player->Tap("@M_Model_3");
  player->Until("服务器人数已满", 10);
  if (const char* shots = std::getenv("CARBOX_JOURNEY_SHOTS")) player->Shot(std::string(shots) + "/server_full.png");
  EXPECT_TRUE(player->CanTap("@M_Model_3")) << "the wait is over";
}

TEST_F(OnlineRooms, AServerThatNeverAnswersTheJoinIsGivenUpAndThePlayerCanGoBack) {
  // It greets every game and then says nothing more, as a stuck one would. Not at the clock's pace: the game gives up
  // after seconds of its own frames.
  const std::unique_ptr<net::Endpoint> mute = net::Endpoint::Listen("127.0.0.1", 0, 4, 4);
  const uint16_t mutePort = mute->Port();
  std::jthread greeter([endpoint = mute.get()](const std::stop_token& stop) {
    while (!stop.stop_requested())
      endpoint->Poll(5, [&](net::Endpoint::Event&& event) {
        if (event.kind != net::Endpoint::Event::Kind::Packet) return;
        for (const net::Request& request : net::DecodeRequests(event.packet).value_or(std::vector<net::Request>{}))
          if (std::holds_alternative<net::Hello>(request))
            endpoint->Send(event.peer, net::Channel::Reliable, net::EncodeNotice(net::Welcome{"challenge"}));
      });
  });
  const char* shots = std::getenv("CARBOX_JOURNEY_SHOTS");
  for (const std::string size : {"1280x720", "1024x768", "2560x1080"}) {
    Player player({"--size", size, "--set", "online.port=" + std::to_string(mutePort)});
    player.StorePref("HavePrivacty", 1);
    GoOnline(player, "等不及");
    player.Tap("@M_Model_3");
    player.Until("请稍候", 5);
    player.Until("服务器没有回应，请稍后再试", 40);
    if (shots) player.Shot(fmt::format("{}/no_answer_{}.png", shots, size));
    EXPECT_FALSE(player.Sees("请稍候")) << size;
    EXPECT_TRUE(player.CanTap("@M_Model_3")) << size << ": the wait is over";
    player.Tap("@BackButton");
    player.Until("选择模式", 5);
  }
}

TEST_F(OnlineRooms, AGameThatFallsFarBehindItsRoomIsToldWhyAndFindsTheWayBackToTheMenu) {
  // A server that lets little wait for each game, and an operator of the test's own, who may write as fast as it
  // likes and so writes more than any line takes in at once: the game is let go, as one on a slow line would be.
  RestartServer(R"({"server": {"queueBytesEach": 1024}})");
  auto player = NewPlayer(7);
  EnterLobby(*player, "慢车");
  CreateRoom(*player, "独自兜风");
  player->Until("慢车(房主)");
  player->Tap("@R_ConfirmBtn");
  player->UntilScene("CityScene", 40);
  player->Step(2);

  std::string key;
  std::ifstream(serverFolder.Path() + "/operator.key") >> key;
  net::Connection line{"127.0.0.1", static_cast<uint16_t>(std::stoi(port))};
  line.Send(net::Channel::Reliable, net::EncodeRequest(net::Hello{}));
  net::Bytes challenge;
  for (int look = 0; look < 500 && challenge.empty(); ++look) {
    for (const net::Bytes& packet : line.Collect().packets)
      for (const net::Notice& notice : net::DecodeNotices(packet).value_or(std::vector<net::Notice>{}))
        if (const auto* welcome = std::get_if<net::Welcome>(&notice)) challenge = welcome->challenge;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(challenge.empty()) << "the server greets the operator";
  // As many writes as one packet may hold, all at once: more than the server lets be on its way to a game.
  net::Bytes flood = net::EncodeRequest(net::ProveOperator{net::KeyedHash(key, challenge)}) +
                     net::EncodeRequest(net::JoinRandomRoom{});
  for (int i = 0; i < 16000; ++i) flood += net::EncodeRequest(net::SetProperty{0, "Duobao_ActCD", 600.f + i});
  line.Send(net::Channel::Reliable, flood);

  player->Until("网络太慢，跟不上房间", 20);
  player->Step(1);  // the message has opened
  if (const char* shots = std::getenv("CARBOX_JOURNEY_SHOTS")) player->Shot(std::string(shots) + "/too_slow.png");
  player->Tap("返回菜单");
  player->UntilScene("MenuScene", 30);
}

TEST_F(OnlineRooms, ALockedRoomTakesOnlyItsPasswordThenBothDriveAndChatUntilTheServerGoes) {
  auto host = NewPlayer(1), guest = NewPlayer(2);
  EnterLobby(*host, "阿宅");
  host->Tap("@L_CreateGroupBtn");
  TypeInto(*host, "L_RNInput", "周末车友会");
  TypeInto(*host, "L_KeyInput", "12");
  host->Tap("@L_CreateBtn");
  host->Until("密码需要4个字", 2);
  TypeInto(*host, "L_KeyInput", "34");
  EXPECT_TRUE(host->Sees("****") && !host->Sees("1234")) << "a password shows as stars";
  host->Tap("@L_CreateBtn");
  host->Until("阿宅(房主)");

  EnterLobby(*guest, "小明");
  guest->Until("周末车友会");
  guest->Tap("@Cover");
  guest->Tap("@L_JoinBtn");
  TypeInto(*guest, "L_LockPanelInput", "9999");
  guest->Tap("@L_LockPanelConfirmBtn");
  guest->Until("输入密码错误", 5);
  guest->Tap("@L_LockPanelInput");
  for (int i = 0; i < 6; ++i) guest->Run("key Backspace down"), guest->Run("key Backspace up");
  TypeInto(*guest, "L_LockPanelInput", "1234");
  EXPECT_TRUE(guest->Sees("****") && !guest->Sees("1234")) << "after the message, stars again";
  guest->Tap("@L_LockPanelConfirmBtn");
  guest->Until("阿宅(房主)");

  host->Until("小明");
  host->Tap("@R_ConfirmBtn");
  host->Until("还有玩家未准备", 2);
  guest->Tap("@R_ConfirmBtn");
  guest->Until("取消准备", 5);
  TypeInto(*guest, "R_TalkInput", "大家好");
  guest->Tap("@R_SendBtn");
  host->Until("大家好", 10);
  guest->Step(3);  // the cooldown
  guest->Tap("@R_QuikTalkBtn");
  guest->Tap("@R_Phrase_7");
  host->Until("空投是我的", 10);
  guest->Step(3);
  guest->Tap("@R_ImgBtn");
  guest->Tap("@R_Emoji_2");
  EXPECT_FALSE(guest->CanTap("@R_Emoji_2")) << "the grid closes once an emoji is sent";
  host->Step(1);
  host->Tap("@R_ConfirmBtn");
  host->UntilScene("CityScene", 40);
  guest->UntilScene("CityScene", 40);
  guest->Step(0.5f);  // its car comes into the room a few frames after its city, while it runs on as a game does

  // The host is the first to arrive, and so player 1; its car is view 1001, the guest's 2001.
  ASSERT_TRUE(Await(*host, [&] { return CarAt(*host, 2001).has_value(); }));
  ASSERT_TRUE(Await(*guest, [&] { return CarAt(*guest, 1001).has_value(); }));
  const Vec3 start = *CarAt(*host, 2001);
  // Both run at once from here, as two players' games do.
  auto drive = std::async(std::launch::async, [&] {
    guest->Run("key w down");
    guest->Step(1.5f);
    guest->Run("key w up");
    guest->Step(5);  // it rolls to a stop
  });
  host->Step(7);
  drive.get();
  auto idle = std::async(std::launch::async, [&] { guest->Step(3); });
  host->Step(3);
  idle.get();
  const Vec3 driven = guest->State()["car"]["position"].As<Vec3>();
  EXPECT_GT(Distance(start, driven), 3);
  EXPECT_LT(Distance(CarAt(*host, 2001).value_or(kZero), driven), 1)
      << "the guest stopped at " << Text(driven) << ", the host sees it at "
      << Text(CarAt(*host, 2001).value_or(kZero));
  EXPECT_EQ(host->Find("TextMesh").size(), 2u) << "each car has a name label";

  host->Tap("@R_MsgBtn");
  TypeInto(*host, "R_TalkInput", "出发！");
  host->Tap("@R_SendBtn");
  guest->Until("阿宅 : 出发！", 10);
  if (const char* shots = std::getenv("CARBOX_JOURNEY_SHOTS")) {
    host->Shot(std::string(shots) + "/host_city.png");
    guest->Shot(std::string(shots) + "/guest_city.png");
  }

  guest->Kill();
  EXPECT_TRUE(Await(
      *host, [&] { return !CarAt(*host, 2001); }, 15))
      << "a client that vanishes takes its car along";
  server->Kill();
  host->Until("与服务器的连接已断开", 15);
  host->Tap("返回菜单");
  host->UntilScene("MenuScene", 30);
}

TEST_F(OnlineRooms, NamesAndMessagesShowAsThePlayersTypedThem) {
  auto host = NewPlayer(5), guest = NewPlayer(6);
  EnterLobby(*host, "<b>阿宅");
  EXPECT_TRUE(host->Sees("<b>阿宅")) << "the player's own name";
  CreateRoom(*host, "<b>周末</b>");
  host->Until("<b>阿宅(房主)");
  EXPECT_TRUE(host->Sees("<b>周末</b>")) << "the room page's title";

  EnterLobby(*guest, "小明");
  guest->Until("<b>周末</b>");
  EXPECT_TRUE(guest->Sees("<b>阿宅")) << "the room list's master";
  guest->Tap("@Cover");
  guest->Tap("@L_JoinBtn");
  guest->Until("<b>阿宅(房主)");
  // The host's game has run no frame since its room opened: it has taken in neither the guest nor its own chat.
  TypeInto(*guest, "R_TalkInput", "<color=#FF0000>大家好");
  guest->Tap("@R_SendBtn");
  guest->Until("<color=#FF0000>大家好", 10);
  host->Until("<color=#FF0000>大家好", 10);
}

TEST_F(OnlineRooms, WhatIsSaidAsAPlayerArrivesInTheRoomOrTheCityWaitsForIt) {
  auto host = NewPlayer(7), guest = NewPlayer(8);
  EnterLobby(*host, "阿宅");
  CreateRoom(*host, "夜聊");
  host->Until("阿宅(房主)");
  EnterLobby(*guest, "小明");
  guest->Until("夜聊");
  guest->Tap("@L_RandomJoinBtn");

  // The guest's game runs no frame until the host's greeting has gone out: its join is still on the way to it.
  host->Until("小明");
  TypeInto(*host, "R_TalkInput", "欢迎");
  host->Tap("@R_SendBtn");
  host->Until("欢迎", 10);
  guest->Until("欢迎", 10);

  guest->Tap("@R_ConfirmBtn");
  guest->Until("取消准备", 5);
  host->Step(1);
  host->Tap("@R_ConfirmBtn");
  host->UntilScene("CityScene", 40);
  // The guest has not begun to load the city yet when the host speaks there.
  host->Tap("@R_MsgBtn");
  TypeInto(*host, "R_TalkInput", "出发！");
  host->Tap("@R_SendBtn");
  host->Until("出发！", 10);
  guest->UntilScene("CityScene", 40);
  guest->Until("阿宅 : 出发！", 10);
}

TEST_F(OnlineRooms, AFadingHintLetsTheNextTapThrough) {
  auto host = NewPlayer(1);
  EnterLobby(*host, "阿宅");
  host->Tap("@L_CreateGroupBtn");
  TypeInto(*host, "L_KeyInput", "abc");
  host->Tap("@L_CreateBtn");
  host->Until("密码需要4个字", 2);
  TypeInto(*host, "L_KeyInput", "d");
  ASSERT_TRUE(host->Sees("密码需要4个字")) << "the hint should still be fading";
  host->Run("tap @L_CreateBtn");  // at once, as a player would
  host->Until("阿宅(房主)");
}

TEST_F(OnlineRooms, APlayerWhoQuitsTheGameTakesTheirCarOffEveryScreenAtOnce) {
  auto host = NewPlayer(5), guest = NewPlayer(6);
  EnterLobby(*host, "车主");
  CreateRoom(*host, "散场");
  host->Until("车主(房主)");
  EnterLobby(*guest, "过客");
  guest->Until("散场");
  guest->Tap("@L_RandomJoinBtn");
  guest->Until("车主(房主)");
  guest->Tap("@R_ConfirmBtn");
  host->Until("过客");
  host->Step(1);
  host->Tap("@R_ConfirmBtn");
  host->UntilScene("CityScene", 40);
  guest->UntilScene("CityScene", 40);
  guest->Step(0.5f);  // as in the locked room's journey
  ASSERT_TRUE(Await(*host, [&] { return CarAt(*host, 2001).has_value(); }));

  guest->Run("key Escape down");  // the phone's back key, which leaves the game at once
  EXPECT_TRUE(Await(
      *host, [&] { return !CarAt(*host, 2001); }, 1))
      << "the car stays behind its driver";
  EXPECT_TRUE(CarAt(*host, 1001).has_value());
}

TEST_F(OnlineRooms, TheMasterRemovesAPlayerAndHandsOnTheRoomByLeaving) {
  auto host = NewPlayer(3), guest = NewPlayer(4);
  EnterLobby(*host, "老司机");
  host->Tap("@L_CreateGroupBtn");
  TypeInto(*host, "L_RNInput", "夜游车队");
  host->Tap("@L_ModeBtn");  // each drop-down lies over what is around it, and takes the press
  host->Tap("@L_Create_DuiDui");
  host->Tap("@L_CreateBtn");
  host->Until("老司机(房主)");
  EXPECT_TRUE(host->Sees("怼怼达人")) << "the room page names the room's mode";

  EnterLobby(*guest, "新手");
  guest->Until("夜游车队");
  guest->Tap("@L_ModelSelectBtn");
  guest->Tap("@L_FreeBtn");
  guest->Step(0.5f);
  EXPECT_FALSE(guest->Sees("夜游车队")) << "a bump-mode room is not listed under free mode";
  guest->Tap("@L_ModelSelectBtn");
  guest->Tap("@L_DuiDuiBtn");
  guest->Until("夜游车队", 3);
  guest->Tap("@L_RandomJoinBtn");
  guest->Until("老司机(房主)");
  host->Until("新手");
  host->Tap("@RemoveButton");
  guest->Until("快速加入", 10);
  EXPECT_FALSE(guest->Sees("老司机(房主)"));

  guest->Tap("@L_RandomJoinBtn");
  guest->Until("老司机(房主)");
  host->Until("新手");
  host->Tap("@R_CancelBtn");
  guest->Until("新手(房主)", 10);
  guest->Until("开始", 5);
  host->Until("快速加入", 10);
  host->Until("新手", 10);  // the lobby lists its new master
}

}  // namespace
}  // namespace carbox
