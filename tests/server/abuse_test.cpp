#include "hub_fixture.h"

namespace carbox::server {
namespace {

using Abuse = HubTest;

TEST_F(Abuse, BadPacketsCloseTheSenderAndReachNobody) {
  const Bytes sound = EncodeRequest(SetProperty{2, "Ready", true});
  Bytes flood;
  for (int i = 0; i < 5000; ++i) flood += EncodeRequest(Subscribe{"r"});
  for (const Bytes& packet :
       {sound + sound.substr(0, 4), Bytes("\xFF"), flood, EncodeRequest(CreateObject{2001, 2, "Car", Vec3(NAN)}),
        EncodeRequest(ChatMessage{"r", "", Bytes(kLargestRequestPacket, 'x')})}) {
    FillRoom(2);
    hub.Received(2, Channel::Reliable, packet);
    Wait(0.1);
    EXPECT_TRUE(inboxes[2].closed);
    ASSERT_EQ(inboxes[1].packets.size(), 1u);
    EXPECT_EQ(inboxes[1].packets[0].size(), 1u);
    EXPECT_EQ(Heard<PlayerLeft>(1).size(), 1u);
  }
}

TEST_F(Abuse, AClientMustGreetFirstSoonAndInOurVersion) {
  for (const Peer peer : {1, 2, 3}) hub.Connected(peer, 0);
  Say(1, {JoinLobby{}});
  EXPECT_EQ(RefusalOf(2, Hello{kProtocolVersion + 1}), Refusal::WrongVersion);
  EXPECT_FALSE(inboxes[3].closed);
  Wait(11);
  for (const Peer peer : {1, 2, 3}) EXPECT_TRUE(inboxes[peer].closed);
}

TEST_F(Abuse, TheOperatorMayWriteEveryFrame) {
  Arrive(1, "FreeMode", "secret");
  Say(1, {CreateRoom{"ServerRm", {.maxPlayers = 21}}});
  for (int frame = 0; frame < 5000; ++frame) {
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
    hub.Received(2, Channel::Stream, mutated(EncodeStream({1001, values})));
    hub.Received(2, Channel::Reliable,
                 mutated(EncodeRequest(random.Pick(corpus)) + EncodeRequest(random.Pick(corpus))));
    DecodeNotices(mutated(std::exchange(inboxes[2].raw, {})));
    Wait(0.05);
    if (!inboxes[2].closed) continue;
    Arrive(2);
    Say(2, {JoinRoom{"r"}});
  }

  EXPECT_FALSE(inboxes[1].closed);
  EXPECT_TRUE(inboxes[1].streams.empty());
  hub.Closed(2);
  Arrive(3);
  Say(3, {JoinRoom{"r"}});
  const auto objects = Heard<CreateObject>(3);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].owner, 1);
}

}  // namespace
}  // namespace carbox::server
