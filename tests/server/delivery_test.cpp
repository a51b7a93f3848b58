#include "hub_fixture.h"

namespace carbox::server {
namespace {

using Delivery = HubTest;

/// Encoded, a little under `bytes`.
CreateObject Car(Actor actor, int count, size_t bytes) {
  return {actor * kViewsPerActor + count, actor, "Car", kZero, kIdentity, {std::string(bytes - 100, 'x')}};
}

TEST_F(Delivery, AJoinerHearsOfAFullRoomAtOnceAndGetsItsObjectsAsItTakesThemIn) {
  constexpr Peer kMembers = 31, kJoiner = 40;
  for (Peer peer = 1; peer <= kMembers; ++peer) {
    Arrive(peer);
    Say(peer, {peer == 1 ? Request(CreateRoom{"r", {.maxPlayers = 32}}) : JoinRoom{"r"}});
    // What one player may hold: 4 objects, 256 KB in all.
    const auto actor = static_cast<Actor>(peer);
    Say(peer, {Car(actor, 1, 60 << 10), Car(actor, 2, 60 << 10), Car(actor, 3, 60 << 10), Car(actor, 4, 200 << 10),
               Car(actor, 5, 60 << 10), Car(actor, 6, 1 << 10)});
  }
  Arrive(kJoiner);
  slow.insert(kJoiner);
  inboxes[kJoiner] = {};
  Say(kJoiner, {JoinRoom{"r"}});
  EXPECT_EQ(Count<JoinedRoom>(kJoiner), 1u);
  size_t objects = 0;
  const auto count = [&] { objects += Heard<CreateObject>(kJoiner).size(); };
  count();

  // A joiner that acknowledges nothing gets no more than a few pieces, and costs nothing beyond them.
  Wait(1);
  count();
  EXPECT_LE(backlogs[kJoiner], 1u << 20);
  EXPECT_FALSE(inboxes[kJoiner].closed);
  EXPECT_LT(objects, 20u);
  for (int tick = 0; tick < 200 && objects < 4 * kMembers; ++tick) {
    backlogs[kJoiner] = 0;
    Wait(0.005);
    count();
  }
  EXPECT_EQ(objects, 4 * kMembers);
  EXPECT_FALSE(inboxes[kJoiner].closed);
}

TEST_F(Delivery, AMemberThatTakesInTooLittleIsDroppedAndToldWhyWhileTheOthersHearEverything) {
  FillRoom(2);
  Arrive(3, "", "secret");
  Say(3, {JoinRoom{"r"}});
  slow.insert(2);
  inboxes.clear();
  // The operator writes as often as it likes, and a notice piles up for every member that does not take it in.
  for (int round = 0; round < 4; ++round) {
    Bytes packet;
    for (int i = 0; i < 10000; ++i) packet += EncodeRequest(SetProperty{1, "Duobao_Reward", std::string(30, 'x')});
    hub.Received(3, Channel::Reliable, packet);
    Wait(0.01);
    backlogs[1] = 0;
  }
  EXPECT_TRUE(inboxes[2].closed);
  EXPECT_EQ(farewells[2], Farewell::TooSlow);
  EXPECT_FALSE(inboxes[1].closed);
  EXPECT_EQ(Count<SetProperty>(1), 40000u);
  EXPECT_EQ(Count<PlayerLeft>(1), 1u);
}

TEST_F(Delivery, StatesShareAPacketAndComeNoFasterThanAGameSendsThem) {
  constexpr Peer kPlayers = 16;
  for (Peer peer = 1; peer <= kPlayers; ++peer) {
    Arrive(peer);
    Say(peer, {peer == 1 ? Request(CreateRoom{"r", {.maxPlayers = 16}}) : JoinRoom{"r"}});
    Say(peer, {CreateObject{static_cast<ViewId>(peer * kViewsPerActor + 1), static_cast<Actor>(peer), "Car"}});
  }
  // A car's state, which carries when it was sent.
  const auto state = [this](Peer peer) {
    return EncodeStream(
        {static_cast<ViewId>(peer * kViewsPerActor + 1), std::vector<Value>(54, static_cast<float>(now))});
  };
  // As the game streams: each car 10 times a second, at its own moment; and as the server ticks.
  for (int tick = 0; tick < 1000; ++tick) {
    for (Peer peer = 1; peer < kPlayers; ++peer)
      if (tick % 50 == static_cast<int>(3 * peer)) hub.Received(peer, Channel::Stream, state(peer));
    Wait(0.002);
  }
  Wait(0.1);
  const Inbox& heard = inboxes[kPlayers];
  EXPECT_EQ(heard.streams.size(), 15u * 20);
  EXPECT_LE(heard.streamPackets, 15u * 20 * 2 / 3);
  EXPECT_LE(heard.stateDatagrams, 15u * 20 * 2 / 5);
  // No state waits for the others beyond what a player would notice.
  for (size_t i = 0; i < heard.streams.size(); ++i)
    EXPECT_LE(heard.streamTimes[i] - std::get<float>(heard.streams[i].values[0]), 0.02) << i;

  // States that come together fill datagrams: five of a car's make one.
  inboxes[kPlayers] = {};
  Wait(10);
  for (Peer peer = 1; peer < kPlayers; ++peer) hub.Received(peer, Channel::Stream, state(peer));
  Wait(0.1);
  EXPECT_EQ(inboxes[kPlayers].streams.size(), 15u);
  EXPECT_EQ(inboxes[kPlayers].stateDatagrams, 3u);

  // One that streams 25 times as fast is held to a few times what the game sends.
  inboxes[kPlayers].streams.clear();
  Wait(10);
  for (int tick = 0; tick < 500; ++tick) {
    hub.Received(1, Channel::Stream, state(1));
    Wait(0.004);
  }
  Wait(0.1);
  const size_t passedOn = inboxes[kPlayers].streams.size();
  EXPECT_GE(passedOn, 60u);
  EXPECT_LE(passedOn, 100u);
}

TEST_F(Delivery, ALobbyListenerIsSentTheLatestListAtMostOnceASecondAndNeverFallsBehind) {
  Arrive(1);
  Arrive(2);
  Arrive(3);
  inboxes[3].packets.clear();
  slow.insert(3);
  Say(1, {CreateRoom{"a", {2, {{{"RoomName", std::string("0")}}}, {"RoomName"}}}});
  inboxes[2].packets.clear();
  for (int rename = 1; rename <= 50; ++rename) Say(1, {SetProperty{0, "RoomName", std::to_string(rename)}});
  Wait(1);
  const auto lists = Heard<RoomList>(2);
  EXPECT_GE(lists.size(), 10u);
  EXPECT_LE(lists.size(), 15u);
  EXPECT_EQ(lists.back().rooms.at(0).properties.Text("RoomName"), "50");
  EXPECT_EQ(Heard<RoomList>(3).size(), 1u);  // not again until it has taken that in
  EXPECT_FALSE(inboxes[3].closed);
}

TEST_F(Delivery, AListOfManyRoomsKeepsToABoundedSize) {
  std::string longest;
  for (int i = 0; i < 32; ++i) longest += "长";
  const std::vector<std::string> keys{"RoomID", "Mode", "Map", "C0", "RoomName", "MasterName"};
  RoomOptions options{.maxPlayers = 2, .listedKeys = keys};
  for (const std::string& key : keys) options.properties.Set(key, longest);
  std::string wide;  // a name's longest, at 32 characters
  for (int i = 0; i < 28; ++i) wide += "\U0001F697";
  for (Peer peer = 1; peer <= 500; ++peer) {
    Arrive(peer);
    Say(peer, {CreateRoom{fmt::format("{:04}{}", peer, wide), options}});
  }
  ASSERT_EQ(hub.RoomCount(), 500u);
  Arrive(501);
  const auto lists = Heard<RoomList>(501);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_GT(lists[0].rooms.size(), 200u);
  EXPECT_LT(lists[0].rooms.size(), 500u);
  EXPECT_LE(inboxes[501].raw.size(), 260u << 10);
}

}  // namespace
}  // namespace carbox::server
