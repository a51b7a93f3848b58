#include "server/hub.h"

#include "engine/core/log.h"
#include "engine/net/peer_text.h"
#include "engine/net/secrets.h"
#include "server/room_filter.h"

namespace carbox::server {
namespace {

using namespace net;

constexpr double kGreetingSeconds = 10;
/// How often the lobby's list is made again when rooms have changed, and how often one client is sent it at most.
constexpr double kListPushSeconds = 0.2, kListSeconds = 1;
/// What one list may hold; rooms beyond it are not listed. 500 rooms with names and listed texts of 32 characters
/// take less.
constexpr size_t kLargestList = 256 << 10;
/// A greeted game is always in a room or in the lobby that lists them, but for the moments between: the lobby page
/// joins it half a second after connecting, and again on leaving a room, and a game that goes back to the menu from
/// either stays there. One that is in neither for this long only holds a place.
constexpr double kIdleSeconds = 60;
constexpr double kCrowdedLogSeconds = 60;
constexpr int kMostPlayers = 32;
/// What ENet may hold for a client, sent and not yet acknowledged, before it is handed more.
constexpr size_t kWindowBytes = 256 << 10;
/// A piece holds far fewer notices than a client decodes in one packet.
constexpr size_t kMostNoticesEachPiece = 4096;
/// The longest that a state waits for others to share its datagram. A player hears some 150 states a second in a room
/// of 16, so a datagram holds three or so (five of a car's fit in one), and the server makes less than a third of the
/// datagrams that one each would take: it is the system calls and the kernel's work for each datagram that fill its
/// core.
constexpr double kLongestStateWait = 0.014;
constexpr size_t kChallengeBytes = 16;
/// How often clients are sent what waits for them but states, looked at, and given up on.
constexpr double kRoundSeconds = 0.005;
/// A list is large, so asking for one counts as this many requests.
constexpr double kListCost = 30;

}  // namespace

Hub::Hub(std::string key, Outlet packetOutlet, Limits serverLimits)
    : operatorKey(std::move(key)), outlet(std::move(packetOutlet)), limits(serverLimits) {}

void Hub::Connected(Peer peer, uint32_t address) {
  Closed(peer);
  Client& client = clients
                       .emplace(std::piecewise_construct, std::forward_as_tuple(peer),
                                std::forward_as_tuple(peer, address, now, limits))
                       .first->second;
  client.lastInPlace = now;
  if (++connectionsFrom[address] > limits.connectionsPerAddress) {
    outlet.copy(peer, Channel::Reliable, EncodeNotice(Refused{Operation::Connect, Refusal::ServerFull}));
    client.closing = true;
    outlet.close(peer, Farewell::None);
    if (const auto logged = crowdedLogged.find(address);
        logged == crowdedLogged.end() || now > logged->second + kCrowdedLogSeconds) {
      Log::Warning("Connection {} was refused: its address holds {} already.", peer, limits.connectionsPerAddress);
      crowdedLogged[address] = now;
    }
    return;
  }
  // A guesser who comes back takes up the most that a connection from there still owes.
  const auto [first, last] = guessesLeft.equal_range(address);
  const auto owed = std::max_element(
      first, last, [&](const auto& a, const auto& b) { return a.second.Debt(now) < b.second.Debt(now); });
  if (owed != last) {
    client.guesses = owed->second;
    guessesLeft.erase(owed);
  }
}

void Hub::Closed(Peer peer) {
  const auto found = clients.find(peer);
  if (found == clients.end()) return;
  Client& client = found->second;
  TakeOutOfRoom(client);
  if (!client.guesses.IsUnused(now)) guessesLeft.emplace(client.address, client.guesses);
  if (--connectionsFrom[client.address] == 0) connectionsFrom.erase(client.address);
  clients.erase(found);
  shrunk = true;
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
    if (lists && !client.isOperator && !client.closing && !client.lists.Spend(now)) {
      client.Send(Refused{Operation::List, Refusal::Busy});
      continue;
    }
    if (!client.greeted && !std::holds_alternative<Hello>(request)) Expel(client, "no greeting");
    if (client.closing) return;
    std::visit([&](const auto& each) { this->Handle(client, each); }, request);
  }
}

// Streams are passed on as they came, once they are known to be sound.
void Hub::Relay(Client& sender, std::string_view packet) {
  if (!sender.room || !sender.streams.Has(now)) return;
  const double byAddress = limits.statesPerSecondByAddress;
  Allowance& share = shares.try_emplace(sender.address, AddressShare{{byAddress, byAddress}}).first->second.streams;
  if (!share.Has(now)) return;
  const auto view = StreamView(packet);
  if (!view || !sender.room->Relays(sender, *view, now)) return;
  sender.streams.Spend(now);
  share.Spend(now);
  for (Client* member : sender.room->Members())
    if (member != &sender) QueueState(*member, packet);
}

// The states for a client fill a datagram, in as many packets as its size allows a client to take.
void Hub::QueueState(Client& member, std::string_view state) {
  const auto pieceBytes = [&] {
    return member.states.size() - (member.stateCuts.empty() ? 0 : member.stateCuts.back());
  };
  const auto cuts = [&] { return !member.states.empty() && pieceBytes() + state.size() > kLargestStreamPacket; };
  const size_t packets = member.stateCuts.size() + 1 + cuts();
  if (member.states.size() + state.size() + packets * Endpoint::kPacketHeaderBytes > Endpoint::kDatagramBytes)
    SendStates(member);
  if (member.states.empty()) {
    member.statesSince = now;
    member.states.reserve(Endpoint::kDatagramBytes);
    statesDue.emplace_back(now, member.peer);
  } else if (cuts()) {
    member.stateCuts.push_back(member.states.size());
  }
  member.states += state;
}

void Hub::SendStates(Client& client) {
  if (client.states.empty()) return;
  const std::string_view states = client.states;
  size_t from = 0;
  for (const size_t cut : client.stateCuts) {
    statePackets.push_back(states.substr(from, cut - from));
    from = cut;
  }
  statePackets.push_back(states.substr(from));
  outlet.states(client.peer, statePackets);
  statePackets.clear();
  client.states.clear();  // keeping their memory for the next
  client.stateCuts.clear();
}

void Hub::Tick(double time) {
  now = time;
  const auto late = [&](double since) { return now + kTickSeconds - since > kLongestStateWait; };
  for (; !statesDue.empty() && late(statesDue.front().first); statesDue.pop_front())
    // A client whose states went out full, or that has gone, may have come again since.
    if (const auto found = clients.find(statesDue.front().second);
        found != clients.end() && late(found->second.statesSince))
      SendStates(found->second);
  if (now < nextRound) return;
  nextRound = now + kRoundSeconds;
  PushLobbyLists();
  for (auto& [peer, client] : clients) {
    if (!client.greeted && now > client.connectedAt + kGreetingSeconds) Expel(client, "no greeting");
    if (client.room || client.lobby == "" || client.isOperator) client.lastInPlace = now;
    if (now > client.lastInPlace + kIdleSeconds) Expel(client, "idle");
    if (client.closing) continue;
    Serve(client);
  }
  std::erase_if(guessesLeft, [&](const auto& entry) { return entry.second.IsUnused(now); });
  std::erase_if(crowdedLogged, [&](const auto& entry) { return now > entry.second + kCrowdedLogSeconds; });
  std::erase_if(shares, [&](const auto& entry) { return entry.second.streams.IsUnused(now); });
}

// Reliable notices go out in pieces as the client takes them in, so that nothing piles up in ENet. A client that
// takes in less than its room says is dropped, as waiting for it would cost memory without end.
void Hub::Serve(Client& client) {
  while (outlet.backlog(client.peer) < kWindowBytes) {
    if (!client.outgoing.empty()) {
      auto piece = std::make_shared<Bytes>(std::move(client.outgoing.front()));
      client.outgoing.pop_front();
      for (size_t notices = 1; notices < kMostNoticesEachPiece && !client.outgoing.empty() &&
                               piece->size() + client.outgoing.front().size() <= kLargestNoticePacket;
           ++notices) {
        *piece += client.outgoing.front();
        client.outgoing.pop_front();
      }
      client.outgoingBytes -= piece->size();
      outlet.send(client.peer, Channel::Reliable, std::move(piece));
    } else if (client.listDue && client.lobby == "" && now >= client.nextList && outlet.backlog(client.peer) == 0 &&
               client.listBytes.Spend(now, static_cast<double>(std::min(lobbyList->size(), kLargestList)))) {
      // Only once it has taken in the last: a list that waits would be out of date by the time it arrives.
      client.listDue = false;
      client.nextList = now + kListSeconds;
      outlet.send(client.peer, Channel::Reliable, lobbyList);
    } else if (!client.objectsDue.empty()) {
      const CreateObject* object = client.room ? client.room->Object(client.objectsDue.front()) : nullptr;
      client.objectsDue.pop_front();
      if (object) outlet.send(client.peer, Channel::Reliable, std::make_shared<const Bytes>(EncodeNotice(*object)));
    } else {
      break;
    }
  }
  if (client.outgoingBytes > limits.queueBytesEach) Expel(client, "it takes in too little", Farewell::TooSlow);
}

void Hub::Expel(Client& client, std::string_view why, Farewell farewell) {
  if (std::exchange(client.closing, true)) return;
  Log::Warning("Connection {} was closed: {}.", client.peer, why);
  TakeOutOfRoom(client);
  client.lobby.reset();
  client.outgoing.clear();
  client.outgoingBytes = 0;
  client.states.clear();
  client.stateCuts.clear();
  outlet.close(client.peer, farewell);
}

void Hub::TakeOutOfRoom(Client& client) {
  HostedRoom* room = client.room;
  if (!room) return;
  room->Dismiss(client);
  if (room->State().PlayerCount() > 0) return;
  listChanged |= room->Lobby().empty();
  rooms.erase(rooms.find(room->State().name));
  shrunk = true;
}

RoomList Hub::List(std::string_view lobby, const Properties& expected) const {
  RoomList list;
  size_t bytes = 0;
  for (const auto& [name, room] : rooms) {
    if (room.Lobby() != lobby || !room.State().visible) continue;
    RoomInfo info = room.Listing();
    if (!HasAll(info.properties, expected)) continue;
    bytes += EncodeNotice(RoomList{{info}}).size();
    if (bytes > kLargestList) break;
    list.rooms.push_back(std::move(info));
  }
  return list;
}

// Each waiting client is sent the list as it is when its turn comes, never one that is out of date already.
void Hub::PushLobbyLists(bool atOnce) {
  if (now < nextListPush && !atOnce) return;
  for (auto& [name, room] : rooms) listChanged |= room.TakeListingChanged() && room.Lobby().empty();
  if (!std::exchange(listChanged, false)) return;
  nextListPush = now + kListPushSeconds;
  lobbyList = std::make_shared<const Bytes>(EncodeNotice(List({}, {})));
  for (auto& [peer, client] : clients) client.listDue |= client.lobby == "";
}

void Hub::Handle(Client& client, const Hello& hello) {
  if (client.greeted) return;
  if (hello.version != kProtocolVersion) {
    outlet.copy(client.peer, Channel::Reliable, EncodeNotice(Refused{Operation::Connect, Refusal::WrongVersion}));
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
  if (!join.lobby.empty()) return;
  PushLobbyLists(/*atOnce=*/true);
  if (!lobbyList) lobbyList = std::make_shared<const Bytes>(EncodeNotice(List({}, {})));
  client.listDue = true;
  client.nextList = now;
}

void Hub::Handle(Client& client, const ListRooms& request) {
  if (const auto expected = ParseRoomFilter(request.filter))
    client.Send(List(request.lobby, *expected));
  else
    client.Send(Refused{Operation::List, Refusal::BadRequest});
}

std::optional<Refusal> Hub::CheckCreation(const Client& creator, const CreateRoom& creation) const {
  const RoomOptions& options = creation.options;
  // The lobby lists a room's name, so it is held to what any other text of a room may be.
  if (creator.room || creation.name.empty() || creation.name.size() > kLongestName ||
      creation.name != CleanText(creation.name, kMostNameCharacters))
    return Refusal::BadRequest;
  if (options.maxPlayers < 1 || options.maxPlayers > kMostPlayers) return Refusal::BadRequest;
  for (const auto& [key, value] : options.properties.values)
    if (!MayCreateWith(key, value)) return Refusal::BadRequest;
  // The name is kept free too, or anyone could block the free-roam room from the other lobby.
  if (!creator.isOperator && (creator.lobby == kOperatorLobby || creation.name == kOperatorRoom))
    return Refusal::NotAllowed;
  if (rooms.contains(creation.name)) return Refusal::RoomExists;
  if (!creator.isOperator && rooms.size() >= limits.mostRooms) return Refusal::ServerFull;
  const auto founded = std::count_if(rooms.begin(), rooms.end(),
                                     [&](const auto& room) { return room.second.founder == creator.address; });
  if (!creator.isOperator && static_cast<size_t>(founded) >= limits.roomsPerAddress) return Refusal::ServerFull;
  return {};
}

void Hub::Handle(Client& client, const CreateRoom& creation) {
  if (const auto refusal = CheckCreation(client, creation)) return client.Send(Refused{Operation::Create, *refusal});
  HostedRoom& room =
      rooms.try_emplace(creation.name, creation.name, client.lobby.value_or(""), creation.options, limits)
          .first->second;
  room.founder = client.address;
  room.Admit(client);
}

std::optional<Refusal> Hub::TryJoin(Client& client, const JoinRoom& join) {
  const auto found = rooms.find(join.name);
  if (client.room) return Refusal::BadRequest;
  if (found == rooms.end()) return Refusal::NoSuchRoom;
  HostedRoom& room = found->second;
  if (const auto obstacle = room.Obstacle()) return obstacle;
  if (room.IsLocked() && !client.guesses.Has(now)) return Refusal::TooManyGuesses;
  if (room.IsLocked() && !room.HasPassword(join.password)) {
    client.guesses.Spend(now);
    return Refusal::WrongPassword;
  }
  room.Admit(client);
  return {};
}

std::optional<Refusal> Hub::TryJoin(Client& client, const JoinRandomRoom& join) {
  const bool guessing = !join.password.empty();
  if (client.room || join.password.size() > kLongestName) return Refusal::BadRequest;
  if (guessing && !client.guesses.Has(now)) return Refusal::TooManyGuesses;
  std::vector<HostedRoom*> candidates;
  for (const RoomInfo& info : List(client.lobby.value_or(""), join.expected).rooms)
    if (HostedRoom& room = rooms.at(info.name); !room.Obstacle() && room.HasPassword(join.password))
      candidates.push_back(&room);
  if (candidates.empty()) {
    if (guessing) client.guesses.Spend(now);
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
  if (!client.isOperator && !client.writes.Spend(now)) return;
  client.nickname = CleanText(change.nickname, kMostNameCharacters);
  if (client.room) client.room->Handle(client, change);
}

void Hub::Handle(Client& client, const ChatMessage& message) {
  if (client.room && client.chat.Spend(now)) client.room->Handle(client, message);
}

}  // namespace carbox::server
