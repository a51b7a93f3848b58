#pragma once

#include <deque>

#include "engine/core/world.h"
#include "engine/net/connection.h"
#include "engine/net/network_objects.h"
#include "engine/net/room_client.h"

namespace carbox::net {

/// The state behind RoomClient: it sends a frame's requests as one packet and applies what the server says.
/// Internal to this folder.
class ClientSession : public Tracked {
 public:
  enum class State { Offline, Connecting, Ready, Joining, InRoom, Leaving };

  ClientSession();
  ~ClientSession() override;

  /// `key` is the operator's, or empty.
  void Connect(std::string key);
  void Disconnect();
  /// Does nothing while offline.
  void Send(const Request& request);
  /// What the server answers a question with: one notice for each, in the order asked.
  enum class Answer { Lobby, List, Room, Leaving };
  /// Sends a request that the server is to answer so.
  void Ask(const Request& request, Answer answer);
  void SendStream(const StreamState& stream);
  void Load(const std::string& scene);
  void Listen(RoomCallbacks& listener);

  RoomClient client;
  NetworkObjects objects;
  /// The room's chat that no chat client has taken yet, oldest first. What arrives as a page opens or while a scene
  /// loads waits here for the chat that opens next; it goes with the room.
  std::deque<ChatMessage> chat;
  State state = State::Offline;
  std::string nickname;
  bool inLobby = false;
  std::optional<Room> room;
  Actor actor = 0;

 private:
  void Receive();
  /// Decodes the packets into `incoming`, and keeps the streams and how the line stands; a packet that does not decode
  /// closes it.
  void Take(Connection::Arrivals&& more, Connection::Arrivals& arrivals);
  /// What a notice answers, when it is an answer, with `owed` still to come.
  static std::optional<Answer> AnswerOf(const Notice& notice, const std::deque<Answer>& owed);
  /// Whether the greeting or an answer to what has been sent has yet to come, counting what has come but waits in
  /// `incoming`.
  bool Owed() const;
  /// The oldest question was answered, if `answer` is its answer.
  void Answered(Answer answer);
  void Flush();
  void End(DisconnectCause cause);
  void ExitRoom();
  void Follow(const std::string& scene);

  template <class... Params, class... Args>
  void Tell(void (RoomCallbacks::*callback)(Params...), const Args&... args) {
    for (const Ref<RoomCallbacks>& listener : std::vector(listeners))
      if (listener && listener->IsActiveAndEnabled()) (*listener.*callback)(args...);
  }

  void Apply(const Refused& refused);
  void Apply(const Welcome& welcome);
  void Apply(const JoinLobby&);
  void Apply(const RoomList& list);
  void Apply(const JoinedRoom& joined);
  void Apply(const LeaveRoom&);
  /// All the others concern the room, and are dropped outside one.
  void Apply(const auto& notice) {
    if (state == State::InRoom) ApplyInRoom(notice);
  }
  void ApplyInRoom(const PlayerEntered& entered);
  void ApplyInRoom(const PlayerLeft& left);
  void ApplyInRoom(const SetProperty& write);
  void ApplyInRoom(const SetRoomFlags& flags);
  void ApplyInRoom(const SetNickname& change);
  void ApplyInRoom(const SetMaster& change);
  void ApplyInRoom(const LoadScene& load);
  void ApplyInRoom(const CreateObject& creation) { objects.CreateCopy(creation); }
  void ApplyInRoom(const DestroyObject& destruction) { objects.DestroyCopy(destruction.view); }
  void ApplyInRoom(const TransferObject& transfer) { objects.SetOwner(transfer.view, transfer.owner); }
  void ApplyInRoom(const ChatMessage& message);

  std::unique_ptr<Connection> connection;
  std::string operatorKey;
  Bytes outgoing;
  std::deque<Notice> incoming;
  std::vector<Action> announcements;  ///< events of our own making, which wait for the next frame like the server's
  bool loadingLevel = false;
  double connectingSince = 0;  ///< real time of the frames
  std::deque<Answer> awaited;  ///< oldest first
  double awaitedSince = 0;     ///< real time of the frames, since the last answer or the first question after it
  bool overdue = false;        ///< with `awaitAnswers`, the greeting or an answer did not come in time
  /// What the server cannot owe yet, as it has not been sent: the greeting, and the newest questions.
  bool helloUnsent = false;
  size_t questionsUnsent = 0;
  std::vector<Ref<RoomCallbacks>> listeners;
};

inline ClientSession& Session() { return Shared<ClientSession>(); }

}  // namespace carbox::net
