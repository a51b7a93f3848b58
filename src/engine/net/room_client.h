#pragma once

#include "engine/core/resources.h"
#include "engine/net/room.h"

namespace carbox::net {

enum class DisconnectCause {
  Requested,
  Unreachable,   ///< no server answered
  Lost,          ///< the server went away, or ended the connection
  WrongVersion,  ///< the server speaks another version
  TooSlow,       ///< the server ended the connection, as this client took in less than it had to send
  ServerFull,    ///< it has no place now, or none more for this computer's address
  NoAnswer,      ///< the server took the connection but left a request, such as joining a room, unanswered
};

/// A component that hears of the service's events while it is enabled. They arrive at the start of a frame, never
/// inside the call that caused them.
class RoomCallbacks : public Component {
 public:
  /// Connected, and in no room: after Connect, and after leaving a room.
  virtual void OnReadyForMatchmaking() {}
  virtual void OnDisconnected(DisconnectCause) {}
  virtual void OnJoinedLobby() {}
  virtual void OnRoomList(const std::vector<RoomInfo>&) {}
  /// The server would not list the rooms asked for, as when asked too often.
  virtual void OnRoomListFailed(Refusal) {}
  virtual void OnJoinedRoom() {}
  virtual void OnCreateRoomFailed(Refusal) {}
  virtual void OnJoinRoomFailed(Refusal) {}
  virtual void OnJoinRandomFailed(Refusal) {}
  /// Also when the connection ends, before OnDisconnected.
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEntered(const Player&) {}
  virtual void OnPlayerLeft(const Player&) {}
  virtual void OnMasterChanged() {}
  virtual void OnPlayerPropertiesChanged(const Player&) {}

  /// An override must call this.
  void OnEnable() override;
};

/// The multiplayer service as the game uses it. A request that makes no sense at present, or is repeated, does nothing.
/// Nothing changes at once: a written property, too, shows when the server's echo arrives.
class RoomClient {
 public:
  /// Follow the scene that the room's master loads.
  bool automaticSceneSync = false;
  /// Have each frame wait, in real time, for what the server owes this client: its greeting and the answers to what
  /// it was asked. For frames that run faster than the clock, as the pilot's do, so that an answer comes in the frame
  /// after the question however fast the computer and the server are. A server that leaves the greeting or an answer
  /// for longer than the game would wait for it is given up as ever, but in real time.
  bool awaitAnswers = false;
  /// Names come from other players, so only those that these accept are loaded. Unset, they accept none.
  std::function<bool(const std::string& path)> acceptsPrefab;
  std::function<bool(const std::string& name)> acceptsScene;

  /// To the server of the settings "online.address" and "online.port".
  void Connect();
  /// The same, proving the operator key.
  void ConnectAsOperator();
  void Disconnect();
  /// From Connect until the connection ends.
  bool IsConnected() const;
  bool IsReadyForMatchmaking() const;

  const std::string& Nickname() const;
  void SetNickname(std::string_view nickname);

  /// The lobby without a name sends its rooms on entry and on every change; a named one only when asked.
  void JoinLobby(std::string lobby = {});
  bool InLobby() const;
  /// `filter` is `key = 'text'`, on a listed property.
  void RequestRoomList(std::string lobby, std::string filter);

  /// In the current lobby.
  void CreateRoom(std::string name, RoomOptions options);
  void JoinRoom(std::string name, std::string password = {});
  /// Any open room of the lobby that has these listed properties and this password.
  void JoinRandomRoom(Properties expected, std::string password = {});
  void LeaveRoom();

  bool InRoom() const { return CurrentRoom() != nullptr; }
  /// None outside a room. Pointers to rooms and players are good until the next frame.
  const Room* CurrentRoom() const;
  Actor LocalActor() const;
  bool IsMaster() const { return InRoom() && CurrentRoom()->master == LocalActor(); }
  // These are empty outside a room, and for a player who is not in it.
  std::span<const Player> Players() const;
  const Properties& RoomProperties() const;
  const Properties& PropertiesOf(Actor actor) const;
  const Properties& OwnProperties() const { return PropertiesOf(LocalActor()); }

  // A null value deletes the key. The server drops a write that this client may not make.
  void SetRoomProperty(std::string key, Value value);
  void SetPlayerProperty(Actor actor, std::string key, Value value);
  void SetOwnProperty(std::string key, Value value) {
    SetPlayerProperty(LocalActor(), std::move(key), std::move(value));
  }
  void SetRoomFlags(bool open, bool visible);
  /// For the operator.
  void TakeMaster();

  /// Loads a scene, for the whole room when this client is its master. The room's messages wait until it is there.
  void LoadLevel(const std::string& scene);
  /// Makes the template here at once, with a NetworkView, and on every other client now or when it joins. Destroying
  /// the object destroys the copies. None outside a room, for an unknown template, or with too much data.
  GameObject* Instantiate(const std::string& prefabPath, Vec3 position, Quat rotation, std::vector<Value> data = {});

 private:
  friend class ClientSession;
  RoomClient() = default;
};

RoomClient& Rooms();

}  // namespace carbox::net
