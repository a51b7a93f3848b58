/*
 * Puts the game's calls into requests and hands them to the one session, whose state also answers
 * the queries here. That state decides what goes out: joining, creating and listing need Ready,
 * while writes to the room and its players need InRoom and are dropped otherwise. Writes to
 * properties and flags leave the local room as it is.
 */
#include "engine/net/room_client.h"

#include "engine/net/client_session.h"
#include "engine/net/peer_text.h"
#include "engine/net/secrets.h"

namespace carbox::net {
namespace {

using State = ClientSession::State;

const Properties kNoProperties;

void SendInRoom(const Request& request) {
  if (Rooms().InRoom()) Session().Send(request);
}

void AskForRoom(const Request& request) {
  // Leaving Ready before asking means that a second call to create or join does nothing while the
  // first is pending.
  if (Session().state != State::Ready) return;
  Session().state = State::Joining;
  Session().Ask(request, ClientSession::Answer::Room);
}

}  // namespace

RoomClient& Rooms() { return Session().client; }

void RoomCallbacks::OnEnable() { Session().Listen(*this); }

void RoomClient::Connect() { Session().Connect({}); }
void RoomClient::ConnectAsOperator() { Session().Connect(OperatorKey()); }
void RoomClient::Disconnect() { Session().Disconnect(); }
bool RoomClient::IsConnected() const { return Session().state != State::Offline; }
bool RoomClient::IsReadyForMatchmaking() const { return Session().state == State::Ready; }

const std::string& RoomClient::Nickname() const { return Session().nickname; }

void RoomClient::SetNickname(std::string_view nickname) {
  // Kept at once, in its cleaned form, so Nickname() may differ from what was passed: 40 plain
  // letters are cut to 32.
  Session().nickname = CleanText(nickname, kMostNameCharacters);
  Session().Send(net::SetNickname{LocalActor(), Nickname()});
}

void RoomClient::JoinLobby(std::string lobby) {
  if (IsReadyForMatchmaking()) Session().Ask(net::JoinLobby{std::move(lobby)}, ClientSession::Answer::Lobby);
}

bool RoomClient::InLobby() const { return Session().inLobby; }

void RoomClient::RequestRoomList(std::string lobby, std::string filter) {
  if (IsReadyForMatchmaking())
    Session().Ask(ListRooms{std::move(lobby), std::move(filter)}, ClientSession::Answer::List);
}

void RoomClient::CreateRoom(std::string name, RoomOptions options) {
  AskForRoom(net::CreateRoom{std::move(name), std::move(options)});
}

void RoomClient::JoinRoom(std::string name, std::string password) {
  AskForRoom(net::JoinRoom{std::move(name), std::move(password)});
}

void RoomClient::JoinRandomRoom(Properties expected, std::string password) {
  AskForRoom(net::JoinRandomRoom{std::move(expected), std::move(password)});
}

void RoomClient::LeaveRoom() {
  if (!InRoom()) return;
  Session().Ask(net::LeaveRoom{}, ClientSession::Answer::Leaving);
  // From here InRoom() is false, so a repeated call does nothing, and the queries answer as they
  // do outside a room.
  Session().state = State::Leaving;
}

const Room* RoomClient::CurrentRoom() const { return Session().state == State::InRoom ? &*Session().room : nullptr; }
Actor RoomClient::LocalActor() const { return Session().actor; }

std::span<const Player> RoomClient::Players() const {
  return InRoom() ? std::span(CurrentRoom()->players) : std::span<const Player>();
}

const Properties& RoomClient::RoomProperties() const { return InRoom() ? CurrentRoom()->properties : kNoProperties; }

const Properties& RoomClient::PropertiesOf(Actor actor) const {
  const Player* player = InRoom() ? CurrentRoom()->Find(actor) : nullptr;
  return player ? player->properties : kNoProperties;
}

void RoomClient::SetRoomProperty(std::string key, Value value) {
  SendInRoom(SetProperty{0, std::move(key), std::move(value)});
}

void RoomClient::SetPlayerProperty(Actor actor, std::string key, Value value) {
  // An actor of 0 would address the room's own properties, so a player's write without a number
  // must stop here.
  if (actor != 0) SendInRoom(SetProperty{actor, std::move(key), std::move(value)});
}

void RoomClient::SetRoomFlags(bool open, bool visible) { SendInRoom(net::SetRoomFlags{open, visible}); }
void RoomClient::TakeMaster() { SendInRoom(SetMaster{LocalActor()}); }

void RoomClient::LoadLevel(const std::string& scene) {
  // The master tells the room and then loads the scene itself; for anyone else, only the local
  // load happens.
  if (IsMaster()) Session().Send(LoadScene{scene});
  Session().Load(scene);
}

GameObject* RoomClient::Instantiate(const std::string& prefabPath, Vec3 position, Quat rotation,
                                    std::vector<Value> data) {
  if (!InRoom()) return nullptr;
  // The view number starts as 0 because CreateOwn assigns it. The rotation is normalized because a
  // decoder refuses the whole packet when a quaternion's length is 0.01 or more away from 1, as a
  // scaled one of length 2 would be.
  return Session().objects.CreateOwn(
      {0, LocalActor(), prefabPath, position, glm::normalize(rotation), std::move(data)});
}

}  // namespace carbox::net
