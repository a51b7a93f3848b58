/*
 * Drives a hub directly, with made-up peers and a clock that moves only when a test waits, and
 * checks how it treats malformed, excessive and idle clients. Requests go in either through Say,
 * which packs them into one packet and ticks a quarter of a second, or as raw bytes through
 * hub.Received. What the hub sends gathers in the inboxes, and Heard empties the one it reads, so
 * the order of the checks matters. Several tests keep a well-behaved peer beside the misbehaving
 * one, to show that it is left alone.
 */
#include "hub_fixture.h"

namespace carbox::server {
namespace {

using Abuse = HubTest;

TEST_F(Abuse, BadPacketsCloseTheSenderAndReachNobody) {
  // The first packet below begins with this whole request and ends in a cut-off copy of it. The
  // good half must not take effect either: if it did, peer 1 would hear of the property.
  const Bytes sound = EncodeRequest(SetProperty{2, "Ready", true});
  Bytes flood;
  for (int i = 0; i < 5000; ++i) flood += EncodeRequest(Subscribe{"r"});
  for (const Bytes& packet :
       {sound + sound.substr(0, 4), Bytes("\xFF"), flood, EncodeRequest(CreateObject{2001, 2, "Car", Vec3(NAN)}),
        EncodeRequest(ChatMessage{"r", "", Bytes(kLargestRequestPacket, 'x')})}) {
    // FillRoom ends by clearing the inboxes, so the closed flag and the packets counted below
    // belong to this round alone.
    FillRoom(2);
    hub.Received(2, Channel::Reliable, packet);
    Wait(0.1);
    EXPECT_TRUE(inboxes[2].closed);
    // One packet with one notice, the departure, is all that peer 1 may hear. The sizes are
    // checked first because Heard takes the packets away.
    ASSERT_EQ(inboxes[1].packets.size(), 1u);
    EXPECT_EQ(inboxes[1].packets[0].size(), 1u);
    EXPECT_EQ(Heard<PlayerLeft>(1).size(), 1u);
  }
}

TEST_F(Abuse, AClientMustGreetFirstSoonAndInOurVersion) {
  for (const Peer peer : {1, 2, 3}) hub.Connected(peer, 0);
  Say(1, {JoinLobby{}});
  EXPECT_EQ(RefusalOf(2, Hello{kProtocolVersion + 1}), Refusal::WrongVersion);
  // The two requests above moved the clock by half a second, so silence alone has not yet cost
  // peer 3 its connection; eleven seconds more do.
  EXPECT_FALSE(inboxes[3].closed);
  Wait(11);
  for (const Peer peer : {1, 2, 3}) EXPECT_TRUE(inboxes[peer].closed);
}

TEST_F(Abuse, OneAddressHoldsAtMostItsShareOfConnectionsAndRooms) {
  // Peers 7, 107, 207, … share an address.
  const auto fromSeven = [](size_t index) { return Peer{100 * index + 7}; };
  for (size_t i = 0; i < Limits().connectionsPerAddress; ++i) Arrive(fromSeven(i));
  for (size_t i = 0; i < Limits().connectionsPerAddress; ++i) {
    const Peer peer = fromSeven(i);
    // Past its share of rooms an address is refused another one, but the peer that asked stays
    // connected.
    EXPECT_EQ(RefusalOf(peer, CreateRoom{fmt::format("r{}", i), {.maxPlayers = 4}}),
              i < Limits().roomsPerAddress ? std::nullopt : std::optional(Refusal::ServerFull))
        << i;
    EXPECT_FALSE(inboxes[peer].closed);
  }

  const Peer oneTooMany = fromSeven(Limits().connectionsPerAddress);
  // Connected by hand, since Arrive would also send a greeting: the refusal has to come unasked
  // and be the first notice.
  hub.Connected(oneTooMany, 7);
  Wait(0.1);
  ASSERT_EQ(inboxes[oneTooMany].packets.size(), 1u);
  const auto refused = std::get<Refused>(inboxes[oneTooMany].packets[0].at(0));
  EXPECT_EQ(refused.operation, Operation::Connect);
  EXPECT_EQ(refused.reason, Refusal::ServerFull);
  EXPECT_TRUE(inboxes[oneTooMany].closed);

  Arrive(8);  // from another address
  EXPECT_EQ(RefusalOf(8, CreateRoom{"theirs", {.maxPlayers = 4}}), std::nullopt);
  hub.Closed(oneTooMany);
  hub.Closed(fromSeven(0));  // a place is free again, and so is the room it held
  Arrive(oneTooMany);
  EXPECT_FALSE(inboxes[oneTooMany].closed);
  EXPECT_EQ(RefusalOf(oneTooMany, CreateRoom{"again", {.maxPlayers = 4}}), std::nullopt);
}

// Peer 1 connects at 0 s and peer 4 at 1.75 s. The first check comes at 57.75 s and the second at
// 67.75 s, so both have outstayed their time somewhere between 56 and 67.75 s of age.
TEST_F(Abuse, AGameThatJoinsNothingIsLetGoButOneInTheLobbyOrARoomStays) {
  Arrive(1, "FreeMode");  // only passing through, on the way to the free-roam room
  Arrive(2);              // the lobby page, or the menu after it
  Arrive(3);
  Say(3, {CreateRoom{"r", {.maxPlayers = 4}}});
  hub.Connected(4, 4);
  Say(4, {Hello{}});
  Arrive(5, "FreeMode", "secret");
  Wait(55);
  for (const Peer peer : {1, 2, 3, 4, 5}) EXPECT_FALSE(inboxes[peer].closed) << peer;
  Wait(10);
  for (const Peer peer : {1, 4}) EXPECT_TRUE(inboxes[peer].closed) << peer;
  // Trading a room for the lobby does not start a countdown: peer 3 is still there ten minutes
  // later.
  Say(3, {LeaveRoom{}, JoinLobby{}});
  Wait(600);
  for (const Peer peer : {2, 3, 5}) EXPECT_FALSE(inboxes[peer].closed) << peer;
}

TEST_F(Abuse, ARoomsNameIsOneShortLineOfVisibleCharacters) {
  Arrive(1);
  // In turn: control and invisible characters in an overlong name, one character over the limit, a
  // character that reverses the direction of text, a line break, and two bytes of a three-byte
  // character.
  const std::string names[] = {"\x1B[2J\r\n\u202E\u200B" + std::string(116, 'x'), std::string(33, 'x'), "a\u202Eb",
                               "a\nb", "\xE5\x91"};
  for (const std::string& name : names)
    EXPECT_EQ(RefusalOf(1, CreateRoom{name, {.maxPlayers = 4}}), Refusal::BadRequest) << name;
  EXPECT_EQ(RefusalOf(1, CreateRoom{std::string(32, 'f'), {.maxPlayers = 4}}), std::nullopt);
}

TEST_F(Abuse, TheOperatorMayWriteEveryFrame) {
  Arrive(1, "FreeMode", "secret");
  Say(1, {CreateRoom{"ServerRm", {.maxPlayers = 21}}});
  for (int frame = 0; frame < 5000; ++frame) {
    // Sent past Say, which would let a quarter of a second go by each time. This way 5000 writes
    // come within five seconds, and the writer must hear the echo of each.
    hub.Received(1, Channel::Reliable, EncodeRequest(SetProperty{0, "Duobao_ActCD", 1.f * frame}));
    Wait(0.001);
  }
  EXPECT_EQ(Heard<SetProperty>(1).size(), 5000u);
}

TEST_F(Abuse, MutatedPacketsNeverUpsetTheHubOrAnHonestPlayer) {
  const std::vector<Value> values{true, 1, 2.f, std::string("x"), kUp, kIdentity, UtcTime{5}, {}};
  const std::vector<Request> corpus{Hello{},
                                    ProveOperator{"p"},
                                    JoinLobby{},
                                    ListRooms{"FreeMode", "C0 = 'Free'"},
                                    JoinRoom{"r"},
                                    LeaveRoom{},
                                    CreateRoom{"s", {4, {{{"Mode", std::string("Free")}}}, {"Mode"}, "1234"}},
                                    JoinRandomRoom{},
                                    Subscribe{"r"},
                                    SetProperty{2, "Ready", true},
                                    SetRoomFlags{},
                                    SetNickname{1, "n"},
                                    SetMaster{2},
                                    LoadScene{"s"},
                                    CreateObject{2001, 2, "Car", kZero, kIdentity, values},
                                    DestroyObject{1001},
                                    TransferObject{1001, 2},
                                    ChatMessage{"r", "s", "t"}};
  Random random(1);
  // Works on a copy and may leave it as it was. An edit swaps a short run of bytes for a run of
  // one random byte, and as the lengths are drawn apart, packets also grow and shrink.
  const auto mutated = [&](Bytes packet) {
    for (int edits = random.Range(0, 3); edits > 0 && !packet.empty(); --edits) {
      const int at = random.Range(0, static_cast<int>(packet.size()));
      packet.replace(at, random.Range(0, 3), random.Range(0, 3), static_cast<char>(random.Bits()));
    }
    return packet;
  };

  FillRoom(2);
  Say(1, {CreateObject{1001, 1, "Car"}});
  for (int round = 0; round < 20000; ++round) {
    // Object 1001 belongs to peer 1, so no state that peer 2 sends for it may be passed on.
    hub.Received(2, Channel::Stream, mutated(EncodeStream({1001, values})));
    hub.Received(2, Channel::Reliable,
                 mutated(EncodeRequest(random.Pick(corpus)) + EncodeRequest(random.Pick(corpus))));
    // Feeds the hub's own output, mangled, to the decoder that clients use. The result does not
    // matter, only that the call returns; taking the bytes out also keeps them from piling up over
    // the rounds.
    DecodeNotices(mutated(std::exchange(inboxes[2].raw, {})));
    Wait(0.05);
    if (!inboxes[2].closed) continue;
    // A mangled packet may have cost peer 2 its connection. It comes back and rejoins, or the
    // later rounds would no longer reach the room.
    Arrive(2);
    Say(2, {JoinRoom{"r"}});
  }

  EXPECT_FALSE(inboxes[1].closed);
  EXPECT_TRUE(inboxes[1].streams.empty());
  // Once peer 2 is gone, a newcomer must find only the car of peer 1, still its own, though the
  // corpus holds requests to destroy it and to hand it over.
  hub.Closed(2);
  Arrive(3);
  Say(3, {JoinRoom{"r"}});
  const auto objects = Heard<CreateObject>(3);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].owner, 1);
}

}  // namespace
}  // namespace carbox::server
