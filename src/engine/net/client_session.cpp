#include "engine/net/client_session.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/net/connection.h"
#include "engine/net/secrets.h"

namespace carbox::net {
namespace {

/// A server that has not greeted us by then is taken for none, counted in the frames' real time: the game's player
/// hears of it in seconds, and so does a program that runs the frames faster than the clock. With `awaitAnswers`, this
/// and the next are waited out by the wall clock instead.
constexpr double kLongestHandshakeSeconds = 6;
/// A server answers each question at once, in one round trip, but for a list that may wait ahead of the answer: the
/// longest, 256 KB, takes 8 s on a line of 256 kbit/s. A greeted server that leaves a question unanswered for much
/// longer is stuck, and the game would wait on it for ever. A server or line that falls silent altogether is dropped
/// by the connection sooner, within 8 s.
constexpr double kLongestAnswerSeconds = 20;
/// The most chat that waits when none of the game's chats takes it, as in the operator's, which shows none: more than a
/// room says while a player's city loads.
constexpr size_t kMostWaitingChat = 100;

}  // namespace

ClientSession::ClientSession() {
  World::On(Phase::Messages).Subscribe(*this, &ClientSession::Receive);
  World::On(Phase::Commit).Subscribe(*this, &ClientSession::Flush);
}

ClientSession::~ClientSession() = default;

void ClientSession::Listen(RoomCallbacks& listener) {
  std::erase_if(listeners, [&](const Ref<RoomCallbacks>& each) { return !each || each == &listener; });
  listeners.push_back(listener);
}

void ClientSession::Connect(std::string key) {
  if (state == State::Ready) {
    announcements.push_back([this] {
      if (state == State::Ready) Tell(&RoomCallbacks::OnReadyForMatchmaking);
    });
  }
  if (state != State::Offline) return;
  operatorKey = std::move(key);
  connection = std::make_unique<Connection>(Settings::Text("online.address", "127.0.0.1"),
                                            Settings::Get("online.port", kDefaultPort));
  state = State::Connecting;
  connectingSince = Time::RealNow();
  Send(Hello{.nickname = nickname});
  helloUnsent = true;
}

void ClientSession::Disconnect() {
  if (state == State::Offline) return;
  if (!outgoing.empty()) connection->Send(Channel::Reliable, outgoing);
  End(DisconnectCause::Requested);
}

void ClientSession::End(DisconnectCause cause) {
  connection.reset();
  outgoing.clear();
  incoming.clear();
  awaited.clear();
  overdue = false;
  helloUnsent = false;
  questionsUnsent = 0;
  state = State::Offline;
  inLobby = false;
  announcements.push_back([this, cause] {
    if (room) ExitRoom();
    Tell(&RoomCallbacks::OnDisconnected, cause);
  });
}

void ClientSession::ExitRoom() {
  objects.ReleaseAll();
  chat.clear();
  room.reset();
  actor = 0;
  Tell(&RoomCallbacks::OnLeftRoom);
}

void ClientSession::Send(const Request& request) {
  if (connection) outgoing += EncodeRequest(request);
}

void ClientSession::Ask(const Request& request, Answer answer) {
  if (!connection) return;
  if (awaited.empty()) awaitedSince = Time::RealNow();
  awaited.push_back(answer);
  ++questionsUnsent;
  Send(request);
}

// Answers come in the order of the questions, so each one starts the wait for the next.
void ClientSession::Answered(Answer answer) {
  if (awaited.empty() || awaited.front() != answer) return;
  awaited.pop_front();
  questionsUnsent = std::min(questionsUnsent, awaited.size());  // an unasked list may answer a question before it goes
  awaitedSince = Time::RealNow();
}

void ClientSession::SendStream(const StreamState& stream) { connection->Send(Channel::Stream, EncodeStream(stream)); }

void ClientSession::Flush() {
  if (!outgoing.empty()) connection->Send(Channel::Reliable, std::exchange(outgoing, {}));
  helloUnsent = false;
  questionsUnsent = 0;
  if (state == State::InRoom) objects.WriteStreams();
}

void ClientSession::Load(const std::string& scene) { loadingLevel = Scenes::LoadAsync(scene) != nullptr; }

void ClientSession::Follow(const std::string& scene) {
  if (scene.empty() || !client.automaticSceneSync || state != State::InRoom) return;
  if (client.acceptsScene && client.acceptsScene(scene))
    Load(scene);
  else
    Log::Warning("The room's scene was not loaded: it is not an online scene.");
}

void ClientSession::Receive() {
  // Whatever arrived for the scene that is loading would be destroyed with the old one, so it all waits.
  loadingLevel = loadingLevel && Scenes::IsLoading();
  if (loadingLevel) return;
  for (const Action& announce : std::exchange(announcements, {})) announce();
  if (!connection) return;

  Connection::Arrivals arrivals;
  Take(connection->Collect(), arrivals);
  if (client.awaitAnswers && !overdue && !arrivals.closed && Owed()) {
    const double bound = state == State::Connecting ? kLongestHandshakeSeconds : kLongestAnswerSeconds;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::lround(bound * 1000));
    while (!arrivals.closed && Owed() && !overdue) {
      overdue = !connection->AwaitPacket(until);
      Take(connection->Collect(), arrivals);
    }
  }

  // A callback may disconnect, which also empties the queue and makes the rest of the arrivals void.
  while (!incoming.empty() && !loadingLevel) {
    const Notice notice = std::move(incoming.front());
    incoming.pop_front();
    if (const std::optional<Answer> answer = AnswerOf(notice, awaited)) Answered(*answer);
    std::visit([this](const auto& each) { this->Apply(each); }, notice);
  }
  if (!announcements.empty() || loadingLevel) return;
  for (const Bytes& packet : arrivals.streams)
    if (auto states = DecodeStreams(packet); states && state == State::InRoom)
      for (StreamState& stream : *states) objects.ReadStream(std::move(stream));
  const bool tooLong =
      state == State::Connecting && (overdue || Time::RealNow() - connectingSince > kLongestHandshakeSeconds);
  if (state == State::Connecting && (arrivals.closed || tooLong))
    End(DisconnectCause::Unreachable);
  else if (arrivals.closed)
    End(arrivals.farewell == Farewell::TooSlow ? DisconnectCause::TooSlow : DisconnectCause::Lost);
  else if (!awaited.empty() && (overdue || Time::RealNow() - awaitedSince > kLongestAnswerSeconds))
    End(DisconnectCause::NoAnswer);
}

void ClientSession::Take(Connection::Arrivals&& more, Connection::Arrivals& arrivals) {
  for (const Bytes& packet : more.packets) {
    auto notices = DecodeNotices(packet);
    more.closed |= !notices;
    if (!notices) break;
    std::move(notices->begin(), notices->end(), std::back_inserter(incoming));
  }
  std::ranges::move(more.streams, std::back_inserter(arrivals.streams));
  arrivals.closed |= more.closed;
  if (more.closed) arrivals.farewell = more.farewell;
}

std::optional<ClientSession::Answer> ClientSession::AnswerOf(const Notice& notice, const std::deque<Answer>& owed) {
  if (const auto* refused = std::get_if<Refused>(&notice)) {
    if (refused->operation == Operation::List)  // what both the lobby and a list are refused with
      return !owed.empty() && owed.front() == Answer::Lobby ? Answer::Lobby : Answer::List;
    if (refused->operation == Operation::Connect || refused->operation == Operation::Prove) return std::nullopt;
    return Answer::Room;
  }
  if (std::holds_alternative<JoinLobby>(notice)) return Answer::Lobby;
  if (std::holds_alternative<RoomList>(notice)) return Answer::List;  // the lobby without a name also sends it unasked
  if (std::holds_alternative<JoinedRoom>(notice)) return Answer::Room;
  if (std::holds_alternative<LeaveRoom>(notice)) return Answer::Leaving;
  return std::nullopt;
}

bool ClientSession::Owed() const {
  bool greeted = state != State::Connecting || helloUnsent;
  std::deque<Answer> owed(awaited.begin(), awaited.end() - static_cast<ptrdiff_t>(questionsUnsent));
  for (const Notice& notice : incoming) {
    const auto* refused = std::get_if<Refused>(&notice);
    if (refused && refused->operation == Operation::Connect) return false;  // the line ends
    greeted |= std::holds_alternative<Welcome>(notice);
    if (const std::optional<Answer> answer = AnswerOf(notice, owed); answer && !owed.empty() && owed.front() == *answer)
      owed.pop_front();
  }
  return !greeted || !owed.empty();
}

void ClientSession::Apply(const Refused& refused) {
  const auto failJoin = [&](void (RoomCallbacks::*callback)(Refusal)) {
    if (state != State::Joining) return;
    state = State::Ready;
    Tell(callback, refused.reason);
  };
  switch (refused.operation) {
    case Operation::Connect:
      return End(refused.reason == Refusal::WrongVersion ? DisconnectCause::WrongVersion : DisconnectCause::ServerFull);
    case Operation::Prove: return Log::Error("The server does not accept this operator key.");
    case Operation::Create: return failJoin(&RoomCallbacks::OnCreateRoomFailed);
    case Operation::Join: return failJoin(&RoomCallbacks::OnJoinRoomFailed);
    case Operation::JoinRandom: return failJoin(&RoomCallbacks::OnJoinRandomFailed);
    default:
      Log::Error("The room list was refused: {}.", Describe(refused.reason));
      return Tell(&RoomCallbacks::OnRoomListFailed, refused.reason);
  }
}

void ClientSession::Apply(const Welcome& welcome) {
  if (state != State::Connecting) return;
  if (!operatorKey.empty()) Send(ProveOperator{KeyedHash(operatorKey, welcome.challenge)});
  state = State::Ready;
  Tell(&RoomCallbacks::OnReadyForMatchmaking);
}

void ClientSession::Apply(const JoinLobby&) {
  inLobby = true;
  if (state == State::Ready) Tell(&RoomCallbacks::OnJoinedLobby);
}

void ClientSession::Apply(const RoomList& list) { Tell(&RoomCallbacks::OnRoomList, list.rooms); }

void ClientSession::Apply(const JoinedRoom& joined) {
  if (state != State::Joining || joined.actor <= 0 || joined.actor >= INT32_MAX / kViewsPerActor) return;
  state = State::InRoom;
  inLobby = false;
  room = joined.room;
  actor = joined.actor;
  Tell(&RoomCallbacks::OnJoinedRoom);
  if (!loadingLevel) Follow(joined.room.scene);
}

void ClientSession::Apply(const LeaveRoom&) {
  if (state != State::Leaving) return;
  state = State::Ready;
  ExitRoom();
  if (state == State::Ready) Tell(&RoomCallbacks::OnReadyForMatchmaking);
}

void ClientSession::ApplyInRoom(const PlayerEntered& entered) {
  room->players.push_back(entered.player);
  Tell(&RoomCallbacks::OnPlayerEntered, entered.player);
}

void ClientSession::ApplyInRoom(const PlayerLeft& left) {
  if (!room->Find(left.actor)) return;
  const Player leaver = *room->Find(left.actor);
  std::erase_if(room->players, [&](const Player& each) { return each.actor == left.actor; });
  Tell(&RoomCallbacks::OnPlayerLeft, leaver);
}

void ClientSession::ApplyInRoom(const SetProperty& write) {
  if (write.target == 0) return room->properties.Set(write.key, write.value);
  Player* player = room->Find(write.target);
  if (!player) return;
  player->properties.Set(write.key, write.value);
  Tell(&RoomCallbacks::OnPlayerPropertiesChanged, *player);
}

void ClientSession::ApplyInRoom(const SetRoomFlags& flags) {
  room->open = flags.open;
  room->visible = flags.visible;
}

void ClientSession::ApplyInRoom(const SetNickname& change) {
  Player* player = room->Find(change.actor);
  if (!player) return;
  player->nickname = change.nickname;
  Tell(&RoomCallbacks::OnPlayerPropertiesChanged, *player);
}

void ClientSession::ApplyInRoom(const SetMaster& change) {
  room->master = change.actor;
  Tell(&RoomCallbacks::OnMasterChanged);
}

void ClientSession::ApplyInRoom(const ChatMessage& message) {
  chat.push_back(message);
  if (chat.size() > kMostWaitingChat) chat.pop_front();
}

void ClientSession::ApplyInRoom(const LoadScene& load) {
  room->scene = load.scene;
  if (load.scene != Scenes::ActiveName()) Follow(load.scene);
}

}  // namespace carbox::net
