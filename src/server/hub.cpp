#include "server/hub.h"

#include "engine/core/log.h"
#include "engine/net/peer_text.h"
#include "engine/net/secrets.h"
#include "server/room_filter.h"

namespace carbox::server {
namespace {

using namespace net;

constexpr double kGreetingSeconds = 10;
constexpr double kListPushSeconds = 0.2;
constexpr size_t kMostRooms = 500;
constexpr int kMostPlayers = 32;
constexpr size_t kChallengeBytes = 16;
/// Three wrong passwords, then one every five seconds.
constexpr double kGuessesPerSecond = 0.2, kFreeGuesses = 3;
/// A list is large, so asking for one counts as this many requests.
constexpr double kListCost = 30;

}  // namespace

Hub::Hub(std::string key, Outlet packetOutlet) : operatorKey(std::move(key)), outlet(std::move(packetOutlet)) {}

void Hub::Connected(Peer peer, uint32_t address) {
  Closed(peer);
  clients.emplace(peer, Client{peer, address, now});
}

void Hub::Closed(Peer peer) {
  const auto found = clients.find(peer);
  if (found == clients.end()) return;
  TakeOutOfRoom(found->second);
  clients.erase(found);
}

void Hub::Received(Peer peer, Channel channel, std::string_view packet) {
  const auto found = clients.find(peer);
  if (found == clients.end() || found->second.closing) return;
  Client& client = found->second;
  if (channel == Channel::Stream) return Relay(client, packet);

  const auto requests = packet.size() <= kLargestRequestPacket ? DecodeRequests(packet) : std::nullopt;
  if (!requests) return Expel(client, "a malformed packet");
  if (!client.isOperator && !client.bytes.Spend(now, packet.size())) return Expel(client, "too much data");
  for (const Request& request : *requests) {
    const bool lists = std::holds_alternative<JoinLobby>(request) || std::holds_alternative<ListRooms>(request);
    if (!client.isOperator && !client.requests.Spend(now, lists ? kListCost : 1)) Expel(client, "too many requests");
    if (!client.greeted && !std::holds_alternative<Hello>(request)) Expel(client, "no greeting");
    if (client.closing) return;
    std::visit([&](const auto& each) { this->Handle(client, each); }, request);
  }
}

// Streams are passed on as they came, once they are known to be sound.
void Hub::Relay(Client& sender, std::string_view packet) {
  if (!sender.room || !sender.streams.Spend(now)) return;
  if (const auto state = DecodeStream(packet))
    outlet.send(sender.room->StreamAudience(sender, state->view), Channel::Stream, packet);
}

void Hub::Tick(double time) {
  now = time;
  PushLobbyLists();
  for (auto& [peer, client] : clients) {
    if (!client.greeted && now > client.connectedAt + kGreetingSeconds) Expel(client, "no greeting");
    if (!client.outgoing.empty()) outlet.send({&peer, 1}, Channel::Reliable, std::exchange(client.outgoing, {}));
  }
  std::erase_if(guesses, [&](const auto& entry) { return entry.second.IsUnused(now); });
}

void Hub::Expel(Client& client, std::string_view why) {
  if (std::exchange(client.closing, true)) return;
  Log::Warning("Connection {} was closed: {}.", client.peer, why);
  TakeOutOfRoom(client);
  client.lobby.reset();
  client.outgoing.clear();
  outlet.close(client.peer);
}

void Hub::TakeOutOfRoom(Client& client) {
  HostedRoom* room = client.room;
  if (!room) return;
  room->Dismiss(client);
  if (room->State().PlayerCount() > 0) return;
  listChanged |= room->Lobby().empty();
  rooms.erase(rooms.find(room->State().name));
}

RoomList Hub::List(std::string_view lobby, const Properties& expected) const {
  RoomList list;
  for (const auto& [name, room] : rooms) {
    if (room.Lobby() != lobby || !room.State().visible) continue;
    if (RoomInfo info = room.Listing(); HasAll(info.properties, expected)) list.rooms.push_back(std::move(info));
  }
  return list;
}

void Hub::PushLobbyLists() {
  if (now < nextListPush) return;
  for (auto& [name, room] : rooms) listChanged |= room.TakeListingChanged() && room.Lobby().empty();
  if (!std::exchange(listChanged, false)) return;
  nextListPush = now + kListPushSeconds;
  const Bytes list = EncodeNotice(List({}, {}));
  for (auto& [peer, client] : clients)
    if (client.lobby == "") client.outgoing += list;
}

void Hub::Handle(Client& client, const Hello& hello) {
  if (client.greeted) return;
  if (hello.version != kProtocolVersion) {
    outlet.send({&client.peer, 1}, Channel::Reliable, EncodeNotice(Refused{Operation::Connect, Refusal::WrongVersion}));
    return Expel(client, "another version");
  }
  client.greeted = true;
  client.nickname = CleanText(hello.nickname, kMostNameCharacters);
  client.challenge = RandomHex(kChallengeBytes);
  client.Send(Welcome{client.challenge});
}

void Hub::Handle(Client& client, const ProveOperator& prove) {
  const Bytes challenge = std::exchange(client.challenge, {});
  if (!challenge.empty() && SecretsEqual(prove.proof, KeyedHash(operatorKey, challenge))) {
    client.isOperator = true;
    Log::Info("Connection {} is an operator.", client.peer);
  } else {
    client.Send(Refused{Operation::Prove, Refusal::NotAllowed});
  }
}

void Hub::Handle(Client& client, const JoinLobby& join) {
  if (client.room || (!join.lobby.empty() && join.lobby != kOperatorLobby)) return;
  client.lobby = join.lobby;
  client.Send(join);
  if (join.lobby.empty()) client.Send(List({}, {}));
}

void Hub::Handle(Client& client, const ListRooms& request) {
  if (const auto expected = ParseRoomFilter(request.filter))
    client.Send(List(request.lobby, *expected));
  else
    client.Send(Refused{Operation::List, Refusal::BadRequest});
}

std::optional<Refusal> Hub::CheckCreation(const Client& creator, const CreateRoom& creation) const {
  const RoomOptions& options = creation.options;
  if (creator.room || creation.name.empty() || creation.name.size() > kLongestName) return Refusal::BadRequest;
  if (options.maxPlayers < 1 || options.maxPlayers > kMostPlayers) return Refusal::BadRequest;
  for (const auto& [key, value] : options.properties.values)
    if (!MayCreateWith(key, value)) return Refusal::BadRequest;
  // The name is kept free too, or anyone could block the free-roam room from the other lobby.
  if (!creator.isOperator && (creator.lobby == kOperatorLobby || creation.name == kOperatorRoom))
    return Refusal::NotAllowed;
  if (rooms.contains(creation.name)) return Refusal::RoomExists;
  if (!creator.isOperator && rooms.size() >= kMostRooms) return Refusal::ServerFull;
  return {};
}

void Hub::Handle(Client& client, const CreateRoom& creation) {
  if (const auto refusal = CheckCreation(client, creation)) return client.Send(Refused{Operation::Create, *refusal});
  rooms.try_emplace(creation.name, creation.name, client.lobby.value_or(""), creation.options)
      .first->second.Admit(client);
}

Allowance& Hub::GuessesOf(const Client& client) {
  return guesses.try_emplace(client.address, kGuessesPerSecond, kFreeGuesses).first->second;
}

std::optional<Refusal> Hub::TryJoin(Client& client, const JoinRoom& join) {
  const auto found = rooms.find(join.name);
  if (client.room) return Refusal::BadRequest;
  if (found == rooms.end()) return Refusal::NoSuchRoom;
  HostedRoom& room = found->second;
  if (const auto obstacle = room.Obstacle()) return obstacle;
  if (room.IsLocked() && !GuessesOf(client).Has(now)) return Refusal::TooManyGuesses;
  if (room.IsLocked() && !room.HasPassword(join.password)) {
    GuessesOf(client).Spend(now);
    return Refusal::WrongPassword;
  }
  room.Admit(client);
  return {};
}

std::optional<Refusal> Hub::TryJoin(Client& client, const JoinRandomRoom& join) {
  const bool guessing = !join.password.empty();
  if (client.room || join.password.size() > kLongestName) return Refusal::BadRequest;
  if (guessing && !GuessesOf(client).Has(now)) return Refusal::TooManyGuesses;
  std::vector<HostedRoom*> candidates;
  for (const RoomInfo& info : List(client.lobby.value_or(""), join.expected).rooms)
    if (HostedRoom& room = rooms.at(info.name); !room.Obstacle() && room.HasPassword(join.password))
      candidates.push_back(&room);
  if (candidates.empty()) {
    if (guessing) GuessesOf(client).Spend(now);
    return Refusal::NoMatch;
  }
  random.Pick(candidates)->Admit(client);
  return {};
}

void Hub::Handle(Client& client, const JoinRoom& join) {
  if (const auto refusal = TryJoin(client, join)) client.Send(Refused{Operation::Join, *refusal});
}

void Hub::Handle(Client& client, const JoinRandomRoom& join) {
  if (const auto refusal = TryJoin(client, join)) client.Send(Refused{Operation::JoinRandom, *refusal});
}

void Hub::Handle(Client& client, const LeaveRoom& leave) {
  TakeOutOfRoom(client);
  client.Send(leave);
}

void Hub::Handle(Client& client, const SetNickname& change) {
  client.nickname = CleanText(change.nickname, kMostNameCharacters);
  if (client.room) client.room->Handle(client, change);
}

void Hub::Handle(Client& client, const ChatMessage& message) {
  if (client.room && client.chat.Spend(now)) client.room->Handle(client, message);
}

}  // namespace carbox::server
