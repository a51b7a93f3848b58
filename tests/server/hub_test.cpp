/*
 * Checks the rules that a hub applies to lobbies, rooms, property writes, objects and chat, by
 * sending requests as made-up peers and reading the notices that come back. Heard empties the
 * inbox it reads, and RefusalOf clears it before it asks, so within a test a read takes away what
 * a later one might look for. After FillRoom a peer's number is also its actor number, and peers
 * with the same last two digits share an address. The test of the allowance needs no hub and
 * passes the time in by hand.
 */
#include "hub_fixture.h"

namespace carbox::server {
namespace {

using Lobbies = HubTest;
using Rooms = HubTest;

// A room for two that sets both a name and a map but lists only the name, so that a test can tell
// listed properties from the others.
RoomOptions Named(const std::string& name, const std::string& password = "") {
  return {2, {{{"RoomName", name}, {"Map", std::string("Map_1")}}}, {"RoomName"}, password};
}

TEST_F(Lobbies, TheDefaultOnePushesListedPropertiesOfVisibleRooms) {
  Arrive(1);
  Arrive(2);
  Say(1, {CreateRoom{"a", Named("先")}});
  Say(1, {SetProperty{0, "RoomName", std::string("后")}});
  Wait(1);  // a listener is sent the list at most once a second, as it is then
  // The last list counts, since an earlier one may still show the old name.
  const RoomInfo room = Heard<RoomList>(2).back().rooms.at(0);
  EXPECT_EQ(room.properties.Text("RoomName"), "后");
  EXPECT_FALSE(room.properties.Has("Map"));

  // The room now leaves the list but still exists, so joining it is refused as closed and not as
  // unknown.
  Say(1, {SetRoomFlags{false, false}});
  Wait(1);
  EXPECT_TRUE(Heard<RoomList>(2).at(0).rooms.empty());
  EXPECT_EQ(RefusalOf(2, JoinRoom{"a"}), Refusal::RoomClosed);
  // The second request comes from a player already outside and must do no harm. The first one
  // emptied the room, which ends it.
  Say(1, {LeaveRoom{}, LeaveRoom{}});
  EXPECT_EQ(RefusalOf(2, JoinRoom{"a"}), Refusal::NoSuchRoom);
}

TEST_F(Lobbies, FreeModeNeedsTheOperatorKeyAndAnswersOnlyPlainFilters) {
  const CreateRoom freeRoom{"ServerRm", {21, {{{"C0", std::string("Free")}}}, {"C0"}}};
  Arrive(1, "FreeMode", "guess");
  Arrive(2, "");
  Arrive(3, "FreeMode", "secret");
  EXPECT_EQ(RefusalOf(1, freeRoom), Refusal::NotAllowed);
  EXPECT_EQ(RefusalOf(2, freeRoom), Refusal::NotAllowed);
  EXPECT_EQ(RefusalOf(3, freeRoom), std::nullopt);
  // RefusalOf emptied this inbox before the room was made, so this shows that peers in the
  // free-mode lobby are not sent the new list unasked; they have to request it.
  EXPECT_TRUE(Heard<RoomList>(1).empty());

  Say(1, {ListRooms{"FreeMode", "C0 = 'Free'"}, ListRooms{"FreeMode", "C0='Other'"}});
  const auto lists = Heard<RoomList>(1);
  EXPECT_EQ(lists.at(0).rooms.size(), 1u);
  EXPECT_EQ(lists.at(1).rooms.size(), 0u);
  // The one form answered is a key, an equals sign and a quoted value, with or without spaces
  // around the sign. These are empty, cut short, unquoted, unclosed or hold more than one
  // comparison.
  for (const char* filter : {"", "C0", "C0 = Free", "C0 = '", "C0 = 'a' OR '1' = '1'", "1; DROP = 'x'"})
    EXPECT_EQ(RefusalOf(1, ListRooms{"FreeMode", filter}), Refusal::BadRequest) << filter;
}

TEST(Allowance, TheWholeBurstMayBeSpentAtOnceWhateverTheRoundingOfTheClock) {
  // At these times a sum of five-second steps rounds up, which left two guesses where three were meant.
  for (const double time : {0.0, 10.53, 118.17, 127.23, 1019.57}) {
    Allowance guesses(kGuessesPerSecond, kFreeGuesses);
    for (int guess = 0; guess < 3; ++guess) EXPECT_TRUE(guesses.Spend(time)) << time << ", guess " << guess;
    EXPECT_FALSE(guesses.Spend(time)) << time;
    // Refused attempts cost nothing and do not put off the next guess: after a refusal at the
    // start and another at 4.9 s, the one at 5 s still goes through.
    EXPECT_FALSE(guesses.Spend(time + 4.9)) << time;
    EXPECT_TRUE(guesses.Spend(time + 5)) << time;
  }
}

TEST_F(Lobbies, APasswordIsNeverSentOutAndAGuesserIsSlowedAloneAndForGood) {
  Arrive(1);
  Arrive(2);
  Arrive(102);  // the same computer
  Say(1, {CreateRoom{"a", Named("x", "k3y!")}});
  Wait(1);
  EXPECT_TRUE(Heard<RoomList>(2).back().rooms.at(0).locked);
  // Without a password a random join passes over the locked room, and finds no other.
  EXPECT_EQ(RefusalOf(2, JoinRandomRoom{}), Refusal::NoMatch);

  // Three at once, then one every five seconds, the right one too.
  hub.Received(2, Channel::Reliable,
               EncodeRequest(JoinRoom{"a", ""}) + EncodeRequest(JoinRoom{"a", "0000"}) +
                   EncodeRequest(JoinRoom{"a", "0001"}) + EncodeRequest(JoinRoom{"a", "k3y!"}));
  Wait(0.1);
  std::vector<Refusal> reasons;
  for (const Refused& refused : Heard<Refused>(2)) reasons.push_back(refused.reason);
  // The fourth guess had the right password. It is refused like any other, so the answer does not
  // give away that it was right.
  EXPECT_EQ(reasons, (std::vector{Refusal::WrongPassword, Refusal::WrongPassword, Refusal::WrongPassword,
                                  Refusal::TooManyGuesses}));
  // A random join with a password draws on the same allowance; otherwise it would be a way round
  // the wait.
  EXPECT_EQ(RefusalOf(2, JoinRandomRoom{{}, "k3y!"}), Refusal::TooManyGuesses);
  Wait(5);
  // Five seconds earned one guess and this spends it, so the right password just after is refused
  // again.
  EXPECT_EQ(RefusalOf(2, JoinRoom{"a", "0002"}), Refusal::WrongPassword);
  EXPECT_EQ(RefusalOf(2, JoinRoom{"a", "k3y!"}), Refusal::TooManyGuesses);

  // Coming back gains the guesser nothing; another player on that computer was never held up.
  hub.Closed(2);
  // 202 and 2 both leave 2 when divided by 100, so this peer comes from the address of the one
  // that just left.
  Arrive(202);
  EXPECT_EQ(RefusalOf(202, JoinRoom{"a", "k3y!"}), Refusal::TooManyGuesses);
  EXPECT_EQ(RefusalOf(102, JoinRoom{"a", "k3y!"}), std::nullopt);
  Arrive(302);
  EXPECT_EQ(RefusalOf(302, JoinRandomRoom{{{{"RoomName", std::string("x")}}}, "k3y!"}), Refusal::NoMatch);  // full
  // The raw bytes are not emptied by Heard, so this also searches what was read earlier, and what
  // the room's creator was sent.
  for (const auto& [peer, inbox] : inboxes) EXPECT_EQ(inbox.raw.find("k3y!"), Bytes::npos);
}

TEST_F(Rooms, OnlyTheNamedWritersMayWrite) {
  FillRoom(3);
  Arrive(4, "", "secret");
  Say(4, {JoinRoom{"r"}});
  enum : Peer { kMaster = 1, kPlayer = 2, kOperator = 4 };
  const std::string prize = "1,15,16000";
  // The rows run in order in one room, and what one writes is still there for the next: the
  // master's time for GameOver comes after a player has set one. Peer 3 writes nothing and only
  // listens.
  const struct {
    Peer writer;
    SetProperty write;
    bool allowed;
  } cases[] = {
      {kPlayer, {kPlayer, "Ready", true}, true},
      {kPlayer, {kPlayer, "Ready", true}, true},  // echoed though unchanged
      {kPlayer, {kPlayer, "Ready", 1}, false},
      {kMaster, {kPlayer, "Ready", true}, false},
      {kPlayer, {3, "ForceExit", true}, false},
      {kMaster, {kPlayer, "ForceExit", true}, true},
      {kPlayer, {kPlayer, "ForceExit", {}}, true},
      {kPlayer, {kPlayer, "Duobao_Reward", prize}, false},
      {kMaster, {kPlayer, "Duobao_Reward", prize}, false},
      {kOperator, {kPlayer, "Duobao_Reward", prize}, true},
      {kPlayer, {kPlayer, "Duobao_Reward", std::string()}, true},
      {kPlayer, {kPlayer, "Duobao_OwnDes", true}, false},
      {kMaster, {kPlayer, "Kickout", true}, false},
      {kOperator, {9, "Kickout", true}, false},
      {kPlayer, {0, "Begin", true}, false},
      {kMaster, {0, "Begin", true}, true},
      {kMaster, {0, "Key", std::string("1234")}, false},
      {kMaster, {0, "Duobao_ing", true}, false},
      {kPlayer, {0, "GameOver", UtcTime{1}}, true},
      {kMaster, {0, "GameOver", UtcTime{2}}, false},
      {kPlayer, {0, "RoomName", std::string(1000, 'x')}, false},
      {kPlayer, {0, "RoomName", std::string("周末车友会")}, true},
      {kPlayer, {0, "RoomName", std::string("两\n行")}, false},
      {kPlayer, {0, "RoomName", std::string("\xE5\x91")}, false},  // half a character
      {kPlayer, {0, "RoomName", std::string(33, 'x')}, false},
  };
  // An allowed write is heard once by its writer and once by peer 3, a refused one by neither; the
  // flag compares as 1 or 0. A failure prints the row's index and key.
  for (const auto& each : cases) {
    inboxes.clear();
    Say(each.writer, {each.write});
    for (const Peer listener : {each.writer, Peer{3}})
      EXPECT_EQ(Heard<SetProperty>(listener).size(), each.allowed) << &each - cases << ": " << each.write.key;
  }

  // None of these is open to a player who is not the master, and the others hear nothing of the
  // attempt. The operator may take the role, and naming no actor means itself.
  Say(kPlayer, {SetMaster{kPlayer}, LoadScene{"CityScene"}, SetRoomFlags{true, false}});
  EXPECT_TRUE(inboxes[3].packets.empty());
  Say(kOperator, {SetMaster{}});
  EXPECT_EQ(Heard<SetMaster>(3).at(0).actor, Actor{kOperator});
}

TEST_F(Rooms, AFramesWritesArriveAsOnePacket) {
  FillRoom(2);
  Say(1, {SetProperty{0, "Begin", true}, SetProperty{1, "Ready", true}, LoadScene{"CityScene"}});
  // Stops the test here if no packet came, as the next line looks into the first one.
  ASSERT_EQ(inboxes[2].packets.size(), 1u);
  EXPECT_EQ(inboxes[2].packets[0].size(), 3u);
}

TEST_F(Rooms, ObjectsAnswerOnlyToTheirOwnerAndReachLateJoiners) {
  FillRoom(2);
  // Sends a state for object 1001 whoever owns it at the time, and gives how many reached the
  // listener, leaving none for the next call.
  const auto streamsHeard = [&](Peer from, Peer by) {
    hub.Received(from, Channel::Stream, EncodeStream({1001, {1.f}}));
    Wait(0.1);
    return std::exchange(inboxes[by].streams, {}).size();
  };
  Say(1, {CreateObject{1001, 1, "Car"}});
  // Peer 2 tries to create an object under another's number, create a prefab it may not, destroy
  // what it does not own and take it over. Peer 1 hears of none of it, nor is it sent an echo of
  // its own car.
  Say(2, {CreateObject{1002, 1, "Car"}, CreateObject{2001, 2, "Duobao_Des"}, DestroyObject{1001},
          TransferObject{1001, 2}});
  EXPECT_TRUE(inboxes[1].packets.empty());
  EXPECT_EQ(streamsHeard(2, 1), 0u);
  EXPECT_EQ(streamsHeard(1, 2), 1u);

  Say(1, {TransferObject{1001, 2}});
  EXPECT_EQ(streamsHeard(1, 2), 0u);
  Arrive(3);
  Say(3, {JoinRoom{"r"}});
  // A late joiner is told the present owner, not the one who created the object.
  EXPECT_EQ(Heard<CreateObject>(3).at(0).owner, 2);
  // When its owner leaves, an object on loan goes back to peer 1, who made it. When peer 1 leaves
  // as well, it is destroyed.
  hub.Closed(2);
  Wait(0.1);
  EXPECT_EQ(Heard<TransferObject>(3).at(0).owner, 1);
  hub.Closed(1);
  Wait(0.1);
  EXPECT_EQ(Heard<DestroyObject>(3).size(), 1u);
}

TEST_F(Rooms, TheMasterPassesOnAndNumbersAreNotReused) {
  FillRoom(3);
  // Leaving and coming back in one packet still counts as leaving: the player gets number 4
  // instead of 1, and the role of master stays with player 2.
  Say(1, {LeaveRoom{}, JoinRoom{"r"}});
  const JoinedRoom joined = Heard<JoinedRoom>(1).at(0);
  EXPECT_EQ(joined.actor, 4);
  EXPECT_EQ(joined.room.master, 2);
  for (const Peer peer : {1, 2, 3}) hub.Closed(peer);
  EXPECT_EQ(hub.RoomCount(), 0u);
}

TEST_F(Rooms, ChatIsForMembersUnderTheirOwnNames) {
  FillRoom(2);
  Arrive(3);
  // Members hear it from the moment they are let in; a subscription lets no one else in.
  Say(3, {Subscribe{"r"}, ChatMessage{"r", "", "outside"}});
  // The sender given here is another player's name; the hub puts in the real one.
  Say(2, {ChatMessage{"r", "P1", "你好"}});
  for (const Peer peer : {1, 2}) {
    const auto messages = Heard<ChatMessage>(peer);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].sender, "P2");
  }
  EXPECT_TRUE(Heard<ChatMessage>(3).empty());
}

TEST_F(Rooms, NamesAndChatArePassedOnAsWholeCharactersOnOneLineAndBounded) {
  FillRoom(2);
  for (const Peer peer : {1, 2}) Say(peer, {Subscribe{"r"}});
  std::string longName;
  // Forty characters of three bytes each. The limit counts characters, so 32 of them pass, which
  // is 96 bytes.
  for (int i = 0; i < 40; ++i) longName += "名";
  const struct {
    std::string sent, passedOn;
  } names[] = {
      {"阿宅", "阿宅"},
      {"a\nb\tc\x7F", "a b c "},
      {longName, longName.substr(0, 32 * 3)},
      {"\xE5\x91", "\uFFFD"},  // what is not UTF-8 shows as such, and is never cut in the middle of a character
  };
  // The cleaned name must show both in the notice of the change and as the sender of later chat.
  for (const auto& [sent, passedOn] : names) {
    Say(2, {SetNickname{2, sent}});
    EXPECT_EQ(Heard<SetNickname>(1).at(0).nickname, passedOn) << sent;
    Say(2, {ChatMessage{"r", "", "hi"}});
    EXPECT_EQ(Heard<ChatMessage>(1).at(0).sender, passedOn);
  }

  // Chat is cut to 200 characters.
  Say(2, {ChatMessage{"r", "", std::string(4000, 'x') + "\n"}});
  EXPECT_EQ(Heard<ChatMessage>(1).at(0).text, std::string(200, 'x'));
  Arrive(3);
  inboxes[3] = {};
  Say(3, {Hello{.nickname = "x"}});  // once greeted, a second hello changes nothing
  Say(3, {JoinRoom{"r"}});
  EXPECT_EQ(Heard<PlayerEntered>(1).at(0).player.nickname, "P3");
}

}  // namespace
}  // namespace carbox::server
