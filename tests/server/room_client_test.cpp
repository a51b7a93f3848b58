/*
 * Runs the real room client against a real server on loopback, while a second player is played by
 * a bare connection that sends encoded requests. Most waiting goes through Await, which ticks the
 * server and steps the game by turns, so both sides advance on the test's own thread. The client's
 * callbacks are written to a diary, whose text gives their order and whose cause tells why a
 * connection ended. Some tests put a silent or half-mute endpoint in the server's place, to see
 * when the client gives up. The last one concerns only the operator key and where it is kept.
 */
#include "engine/net/room_client.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/net/connection.h"
#include "engine/net/network_view.h"
#include "engine/net/secrets.h"
#include "server/server.h"
#include "support/world_test.h"

namespace carbox::net {
namespace {

// Each callback adds one word, so comparing a single string checks both their order and their
// number. A disconnect goes to the cause instead, which is empty until one happens; a test that
// connects again has to reset it first.
struct Diary : RoomCallbacks {
  void OnReadyForMatchmaking() override { text += "ready "; }
  void OnJoinedRoom() override { text += "joined "; }
  void OnLeftRoom() override { text += "left "; }
  void OnDisconnected(DisconnectCause why) override { cause = why; }

  std::string text;
  std::optional<DisconnectCause> cause;
};

struct Gauge : Component, Observed {
  // Notes whether the whole state went through. A value that does not fit leaves this false,
  // though those before it may already have been taken.
  void OnStreamState(Stream& stream) override { complete = stream(level, count); }

  float level = 0;
  int32_t count = 0;
  bool complete = false;
};

/// The real client and the real server on loopback, and a second player who speaks the protocol by hand.
class Loopback : public WorldTest {
 protected:
  Loopback() {
    // The server was given port 0 and so got a free one from the system; the client has to be told
    // which before it connects.
    Settings::Override("online.port", std::to_string(server->Port()));
    // The tests hold a reference to the diary, so it must outlive the change to the Arena scene.
    KeepAcrossScenes(diary.Object());
    Resources::Register("Gauge", [](GameObject& root) { root.Add<Gauge>(); });
    // Registered but not accepted below, so a room that asks for this prefab fails the test if the
    // client builds it.
    Resources::Register("Secret", [](GameObject&) { ADD_FAILURE(); });
    Scenes::Register("Arena", [](SceneBuilder& scene) {
      for (int i = 0; i < 10; ++i) scene.Later([](SceneBuilder&) {});
    });
    Rooms().acceptsPrefab = [](const std::string& path) { return path == "Gauge"; };
    Rooms().acceptsScene = [](const std::string& name) { return name == "Arena"; };
    Rooms().automaticSceneSync = true;
  }

  // Gives up after 2000 frames. The condition is asked once more after it has come true, so it
  // must stay true: one that collects packets has to remember what it found. The server may be
  // absent, as some tests take it away.
  bool Await(const std::function<bool()>& done) {
    for (int tick = 0; tick < 2000 && !done(); ++tick) {
      if (server) server->Tick();
      Step();
    }
    return done();
  }

  /// The other player opens a room and does `more` there; then this one joins.
  void JoinOther(const std::vector<Request>& more) {
    // All of it goes as one packet, so the room and its contents are handled in order, and an
    // answer shows that the server has them before this client tries to join.
    Bytes packet = EncodeRequest(Hello{}) + EncodeRequest(CreateRoom{"r", {.maxPlayers = 2}});
    for (const Request& request : more) packet += EncodeRequest(request);
    other.Send(Channel::Reliable, packet);
    // The flag lives in the lambda, because Await asks again after the first success, when there
    // may be nothing left to collect.
    ASSERT_TRUE(Await([&, heard = false]() mutable { return heard |= !other.Collect().packets.empty(); }));
    Rooms().Connect();
    ASSERT_TRUE(Await([] { return Rooms().IsReadyForMatchmaking(); }));
    Rooms().JoinRoom("r");
    ASSERT_TRUE(Await([] { return Rooms().InRoom(); }));
  }

  // The order of these members matters: the connection asks the server for its port, so the server
  // must be built first.
  std::optional<server::Server> server{std::in_place, "127.0.0.1", 0, "key"};
  Connection other{"127.0.0.1", server->Port()};
  Diary& diary = Spawn<Diary>();
};

TEST_F(Loopback, ALateJoinerLoadsTheSceneAndThenGetsItsObjectsWhole) {
  // Larger than a single UDP datagram can carry, so the comparison below shows that the parts were
  // put together again whole.
  const std::string blueprint(200'000, 'd');
  JoinOther({LoadScene{"Arena"}, CreateObject{1001, 1, "Gauge", kUp, kIdentity, {blueprint}},
             CreateObject{1002, 1, "Secret"}});
  ASSERT_TRUE(Await([] { return GameObject::FindFirst<Gauge>(); }));
  EXPECT_EQ(Scenes::ActiveName(), "Arena");
  const Ref<Gauge> gauge = GameObject::FindFirst<Gauge>();
  const NetworkView& view = *gauge->Object().Get<NetworkView>();
  EXPECT_FALSE(view.IsMine());
  EXPECT_TRUE(view.InstantiationData().at(0) == Value(blueprint));

  // The first value fits and the second is a flag where a whole number is expected. The level is
  // taken, and the gauge reports an incomplete state.
  other.Send(Channel::Stream, EncodeStream({1001, {0.5f, true}}));
  ASSERT_TRUE(Await([&] { return gauge->level == 0.5f; }));
  EXPECT_FALSE(gauge->complete);
  other.Send(Channel::Reliable, EncodeRequest(LeaveRoom{}));
  // The reference turns empty once the object is destroyed, which happens as its owner leaves. The
  // player who remains becomes the master.
  ASSERT_TRUE(Await([&] { return !gauge; }));
  EXPECT_TRUE(Rooms().IsMaster());
}

TEST_F(Loopback, OwnObjectsStreamAndWritesShowOnTheirEcho) {
  JoinOther({});
  Rooms().SetOwnProperty("Ready", true);
  // No frame has run since the write, so it cannot show yet: the client waits for the server's
  // echo instead of changing its own copy.
  EXPECT_FALSE(Rooms().OwnProperties().Flag("Ready"));
  ASSERT_TRUE(Await([] { return Rooms().OwnProperties().Flag("Ready"); }));

  Rooms().Instantiate("Gauge", kZero, kIdentity)->Get<Gauge>()->count = 7;
  std::vector<Bytes> streams;
  // Once something has come, the first half ends the test before another collection could
  // overwrite it with nothing.
  ASSERT_TRUE(Await([&] { return !streams.empty() || !(streams = other.Collect().streams).empty(); }));
  // The server passes on states a few to a packet.
  EXPECT_TRUE(DecodeStreams(streams[0]).value().at(0).values.at(1) == Value(7));

  Rooms().LeaveRoom();
  // Leaving twice must tell of it only once. Connecting while already connected just reports ready
  // again, which is the last word in the text below.
  Rooms().LeaveRoom();
  ASSERT_TRUE(Await([] { return Rooms().IsReadyForMatchmaking(); }));
  Rooms().Connect();
  Step();
  EXPECT_EQ(diary.text, "ready joined left ready ready ");
}

TEST_F(Loopback, AServerThatGoesAwayEndsTheRoom) {
  JoinOther({CreateObject{1001, 1, "Gauge"}});
  server = std::nullopt;
  server.emplace("127.0.0.1", 0, "key");  // elsewhere, only to pace the frames
  ASSERT_TRUE(Await([&] { return diary.cause.has_value(); }));
  EXPECT_EQ(diary.cause, DisconnectCause::Lost);
  // The client reports that the room was left although nobody asked to leave, and the room's
  // objects go with it.
  EXPECT_EQ(diary.text, "ready joined left ");
  EXPECT_FALSE(GameObject::FindFirst<Gauge>());
}

TEST_F(Loopback, AGameThatFallsFarBehindIsToldSoAsTheServerLetsItGo) {
  server.reset();
  // Only 1 KB may queue for each connection, so that a client falls behind quickly. The new server
  // has a new port, which the settings must follow.
  server.emplace("127.0.0.1", 0, "key", server::Limits{.queueBytesEach = 1 << 10});
  Settings::Override("online.port", std::to_string(server->Port()));
  Rooms().Connect();
  ASSERT_TRUE(Await([] { return Rooms().IsReadyForMatchmaking(); }));
  Rooms().CreateRoom("r", {.maxPlayers = 2});
  ASSERT_TRUE(Await([] { return Rooms().InRoom(); }));

  // The operator may write as fast as it likes, which is more than one tick can hand to the game.
  Connection operatorLine{"127.0.0.1", server->Port()};
  operatorLine.Send(Channel::Reliable, EncodeRequest(Hello{}));
  Bytes challenge;
  // The proof is a hash of the key with the server's challenge, so nothing can be proved before
  // the greeting has brought it.
  ASSERT_TRUE(Await([&] {
    for (const Bytes& packet : operatorLine.Collect().packets) {
      // Kept in a variable, since value() refers into a temporary result that a range-based loop
      // need not keep alive.
      const std::vector<Notice> notices = DecodeNotices(packet).value();
      for (const Notice& notice : notices)
        if (const auto* welcome = std::get_if<Welcome>(&notice)) challenge = welcome->challenge;
    }
    return !challenge.empty();
  }));
  // The proof and the join come first in the packet, so the writes after them count as the
  // operator's. Their values alone make 300,000 bytes, against a queue of 1024.
  Bytes flood = EncodeRequest(ProveOperator{KeyedHash("key", challenge)}) + EncodeRequest(JoinRoom{"r"});
  for (int i = 0; i < 10000; ++i)
    flood += EncodeRequest(SetProperty{Rooms().LocalActor(), "Duobao_Reward", std::string(30, 'x')});
  operatorLine.Send(Channel::Reliable, flood);
  ASSERT_TRUE(Await([&] { return diary.cause.has_value(); }));
  EXPECT_EQ(diary.cause, DisconnectCause::TooSlow);
}

TEST_F(Loopback, AServerThatNeverGreetsOrIsNotThereIsGivenUpWithinSecondsOfTheFrames) {
  // One takes the connection and says nothing; on the other port nobody listens, and nothing answers at all.
  const std::unique_ptr<Endpoint> silent = Endpoint::Listen("127.0.0.1", 0, 4, 4);
  // The endpoint is gone at the end of this line and leaves a port on which nobody listens.
  const uint16_t nobody = Endpoint::Listen("127.0.0.1", 0, 1, 1)->Port();
  for (const uint16_t port : {silent->Port(), nobody}) {
    diary.cause.reset();
    Settings::Override("online.port", std::to_string(port));
    Rooms().Connect();
    // 420 frames, which is seven seconds at 60 frames a second; the loop ends as soon as a cause
    // is known.
    for (int frame = 0; frame < 7 * 60 && !diary.cause; ++frame) {
      // Polling lets the connection come about, and ignoring the events means that no greeting
      // ever follows.
      silent->Poll(0, [](Endpoint::Event&&) {});
      Step();
    }
    EXPECT_EQ(diary.cause, DisconnectCause::Unreachable) << port;
    EXPECT_FALSE(Rooms().IsConnected());
  }
  EXPECT_EQ(diary.text, "");
}

TEST_F(Loopback, AwaitedAnswersComeInTheFrameAfterTheirQuestionsHoweverSlowTheServerAndAreGivenUpByTheClock) {
  Rooms().awaitAnswers = true;
  // The first frame sends the question and the next hears the answer.
  const auto ask = [&](const Action& question) {
    question();
    Step();
    Step();
  };
  {
    // A server that looks at what has come only every 50 ms, on a thread of its own, as a busy one would.
    const std::jthread slow([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        server->Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
    ask([] { Rooms().Connect(); });
    EXPECT_EQ(diary.text, "ready ");
    ask([] { Rooms().CreateRoom("mine", {.maxPlayers = 2}); });
    EXPECT_TRUE(Rooms().InRoom());
    ask([] { Rooms().LeaveRoom(); });
    EXPECT_EQ(diary.text, "ready joined left ready ");
    // Done inside the block, while the server is still being ticked.
    ask([] { Rooms().Disconnect(); });
  }
  // Where nobody listens, the frame after the greeting waits out the six seconds that a server is given, and no more.
  Settings::Override("online.port", std::to_string(Endpoint::Listen("127.0.0.1", 0, 1, 1)->Port()));
  diary.cause.reset();
  ask([] { Rooms().Connect(); });
  Step();  // which tells of it
  EXPECT_EQ(diary.cause, DisconnectCause::Unreachable);
  EXPECT_FALSE(Rooms().IsConnected());
}

/// A server that greets every game and then answers nothing unless told to, as a stuck one would.
struct MuteServer {
  // Remembers who sent the last packet, so that Answer reaches the client's present connection and
  // not one from an earlier question. A packet that does not decode counts as holding no requests.
  void Poll(int waitMs = 0) {
    endpoint->Poll(waitMs, [&](Endpoint::Event&& event) {
      if (event.kind != Endpoint::Event::Kind::Packet) return;
      peer = event.peer;
      for (const Request& request : DecodeRequests(event.packet).value_or(std::vector<Request>{}))
        if (std::holds_alternative<Hello>(request))
          endpoint->Send(event.peer, Channel::Reliable, EncodeNotice(Welcome{"challenge"}));
    });
  }
  // Works only once a packet has come in, as until then there is no peer to send to.
  void Answer(const Notice& notice) { endpoint->Send(peer, Channel::Reliable, EncodeNotice(notice)); }

  std::unique_ptr<Endpoint> endpoint = Endpoint::Listen("127.0.0.1", 0, 16, 16);  // a connection for each question
  Endpoint::Peer peer = 0;
};

TEST_F(Loopback, AQuestionLeftUnansweredEndsTheConnectionLongAfterASlowLineWouldHaveAnswered) {
  MuteServer mute;
  Settings::Override("online.port", std::to_string(mute.endpoint->Port()));
  // Counts frames and not real time: 15 seconds are 900 frames, run as fast as they go. It stops
  // at a cause, so one left over from before would end it at once.
  const auto runFor = [&](float seconds) {
    for (int frame = 0; frame < seconds * 60 && !diary.cause; ++frame) {
      mute.Poll();
      Step();
    }
  };
  // The frames run far faster than the clock, so they wait a little for what the network brings.
  const auto awaitFrames = [&](const std::function<bool()>& done) {
    // At most 300 frames, each waiting up to 2 ms for the network, so a failure costs well under a
    // second or so of waiting.
    for (int frame = 0; frame < 5 * 60 && !done(); ++frame) mute.Poll(2), Step();
  };
  const auto connect = [&] {
    diary.cause.reset();
    Rooms().Connect();
    awaitFrames([] { return Rooms().IsReadyForMatchmaking(); });
  };
  // Each of these leaves the client waiting for an answer; the text only names the case when a
  // check fails.
  const std::pair<const char*, Action> questions[] = {
      {"the free-roam lobby", [] { Rooms().JoinLobby("FreeMode"); }},
      {"a list", [] { Rooms().RequestRoomList("FreeMode", "C0 = 'Free'"); }},
      {"a new room", [] { Rooms().CreateRoom("r", {.maxPlayers = 2}); }},
      {"a room", [] { Rooms().JoinRoom("r"); }},
      {"any room", [] { Rooms().JoinRandomRoom({}); }},
  };
  for (const auto& [question, ask] : questions) {
    connect();
    ASSERT_TRUE(Rooms().IsReadyForMatchmaking()) << question;
    ask();
    runFor(15);
    EXPECT_FALSE(diary.cause) << question << ": an answer may still be on its way";
    // Now 25 seconds have gone by without an answer, so the client's patience ends somewhere
    // between 15 and 25.
    runFor(10);
    EXPECT_EQ(diary.cause, DisconnectCause::NoAnswer) << question;
    EXPECT_FALSE(Rooms().IsConnected()) << question;
  }

  // Each answer, however late, starts the wait for the next; leaving a room is waited for too.
  connect();
  Rooms().JoinRoom("r");
  runFor(15);
  // Answered after 15 seconds, so the wait is over. Another 15 bring the time since the question
  // to 30, and the player is still in the room.
  mute.Answer(JoinedRoom{1, Room{.name = "r", .maxPlayers = 2, .master = 1, .players = {{1, "me"}}}});
  awaitFrames([] { return Rooms().InRoom(); });
  runFor(15);
  EXPECT_TRUE(Rooms().InRoom());
  Rooms().LeaveRoom();
  runFor(15);
  EXPECT_FALSE(diary.cause);
  runFor(10);
  EXPECT_EQ(diary.cause, DisconnectCause::NoAnswer);
}

TEST_F(Loopback, AComputerThatHoldsAllItsPlacesIsToldSo) {
  // The other player and these hold every place of this computer's address, and only once all are greeted does the
  // server surely know of them all.
  other.Send(Channel::Reliable, EncodeRequest(Hello{}));
  ASSERT_TRUE(Await([&, heard = false]() mutable { return heard |= !other.Collect().packets.empty(); }));
  const size_t places = server::Limits().connectionsPerAddress;
  const std::unique_ptr<Endpoint> more = Endpoint::Open(places);
  // Starts at 1 because the other player already holds one place.
  for (size_t i = 1; i < places; ++i) more->Connect("127.0.0.1", server->Port());
  size_t greeted = 0;
  const auto serveMore = [&] {
    more->Poll(0, [&](Endpoint::Event&& event) {
      if (event.kind == Endpoint::Event::Kind::Connected)
        more->Send(event.peer, Channel::Reliable, EncodeRequest(Hello{}));
      // Takes each packet for the greeting of one connection, so the count reaches one less than
      // the number of places when all of them are in.
      greeted += event.kind == Endpoint::Event::Kind::Packet;
    });
  };
  ASSERT_TRUE(Await([&] {
    serveMore();
    return greeted == places - 1;
  }));
  Rooms().Connect();
  ASSERT_TRUE(Await([&] {
    // These connections must still be served while the client is turned away, or their places
    // might come free.
    serveMore();
    return diary.cause.has_value();
  }));
  EXPECT_EQ(diary.cause, DisconnectCause::ServerFull);
  EXPECT_EQ(diary.text, "");
}

TEST_F(Loopback, TheOperatorKeyIsMadeOnceForItsOwnerAloneAndRefusedWhenOthersCanReadItOrItIsShort) {
  const std::string key = OperatorKey();
  EXPECT_EQ(key.size(), 64u);
  EXPECT_EQ(OperatorKey(), key);
  const std::string path = Files::DataPath("operator.key");
  struct stat file {};
  stat(path.c_str(), &file);
  // The mask leaves the permission bits alone: reading and writing for the owner, nothing for
  // others.
  EXPECT_EQ(file.st_mode & 0777, 0600u);

  // Gives the message of the error, or an empty text when the key was accepted.
  const auto refusal = [] {
    try {
      OperatorKey();
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  chmod(path.c_str(), 0644);
  EXPECT_THAT(refusal(), testing::HasSubstr("chmod 600"));
  chmod(path.c_str(), 0600);
  Files::Write(path, "ab\n");
  // Set again after writing, so that the refusal is about the length of the key and not about who
  // can read it.
  chmod(path.c_str(), 0600);
  EXPECT_THAT(refusal(), testing::HasSubstr("too short"));
  // A key in the settings comes before the one in the file, and the message names the setting at
  // fault. The file still holds the short key at the end, so the last check can pass only through
  // the setting.
  Settings::Override("online.operatorKey", "abc");
  EXPECT_THAT(refusal(), testing::HasSubstr("online.operatorKey"));
  Settings::Override("online.operatorKey", key);
  EXPECT_EQ(OperatorKey(), key);
}

}  // namespace
}  // namespace carbox::net
