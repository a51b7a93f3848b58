#pragma once

#include <optional>
#include <span>

#include "engine/net/room.h"

// What clients and the server say to each other. A packet is a run of messages, each a tag (its place in Request or
// Notice) and its fields. All that one frame asks for is one packet, and is passed on as one.
namespace carbox::net {

/// Raise this with every change to this file.
inline constexpr int32_t kProtocolVersion = 2;
inline constexpr uint16_t kDefaultPort = 24680;

// Bounds, in bytes.
inline constexpr size_t kLongestName = 128;
inline constexpr size_t kLongestChat = 4096;
inline constexpr size_t kLargestObjectData = 256 << 10;
inline constexpr size_t kLargestRequestPacket = 2 * kLargestObjectData;
/// The server sends what it has for a client in pieces of whole notices, one object's data with what came beside it.
inline constexpr size_t kLargestNoticePacket = kLargestRequestPacket;
/// One datagram: a client's stream packet holds one state, the server's several.
inline constexpr size_t kLargestStreamPacket = 1200;

enum class Channel : uint8_t {
  Reliable,  ///< in order; everything but streams
  Stream,    ///< may be lost; one that arrives after a newer one is dropped
  Count
};

using Bytes = std::string;

// ---- Both ways: the server checks these and passes them on to the room

/// Of the room when `target` is 0. The writer hears it too.
struct SetProperty {
  Actor target = 0;
  std::string key;
  Value value;
  void Fields(auto& field) { field(target, key, value); }
};
struct SetRoomFlags {
  bool open = true, visible = true;
  void Fields(auto& field) { field(open, visible); }
};
struct SetNickname {
  Actor actor = 0;
  std::string nickname;
  void Fields(auto& field) { field(actor, nickname); }
};
struct SetMaster {
  Actor actor = 0;
  void Fields(auto& field) { field(actor); }
};
struct LoadScene {
  std::string scene;
  void Fields(auto& field) { field(scene); }
};
/// Kept for late joiners.
struct CreateObject {
  ViewId view = 0;
  Actor owner = 0;
  std::string prefab;
  Vec3 position;
  Quat rotation;
  std::vector<Value> data;
  void Fields(auto& field) { field(view, owner, prefab, position, rotation, data); }
};
struct DestroyObject {
  ViewId view = 0;
  void Fields(auto& field) { field(view); }
};
struct TransferObject {
  ViewId view = 0;
  Actor owner = 0;
  void Fields(auto& field) { field(view, owner); }
};
/// The server fills in `sender`.
struct ChatMessage {
  std::string channel, sender, text;
  void Fields(auto& field) { field(channel, sender, text); }
};

/// The one message of the stream channel. A client sends each in a packet of its own; the server passes on those that
/// arrive for a client within a few milliseconds of each other as one packet, oldest first.
struct StreamState {
  ViewId view = 0;
  std::vector<Value> values;
  void Fields(auto& field) { field(view, values); }
};

// ---- To the server

struct Hello {
  int32_t version = kProtocolVersion;
  std::string nickname;
  void Fields(auto& field) { field(version, nickname); }
};
struct ProveOperator {
  Bytes proof;
  void Fields(auto& field) { field(proof); }
};
/// The lobby without a name pushes its list; a named one answers ListRooms.
struct JoinLobby {
  std::string lobby;
  void Fields(auto& field) { field(lobby); }
};
struct ListRooms {
  std::string lobby, filter;
  void Fields(auto& field) { field(lobby, filter); }
};
struct CreateRoom {
  std::string name;
  RoomOptions options;
  void Fields(auto& field) { field(name, options); }
};
struct JoinRoom {
  std::string name, password;
  void Fields(auto& field) { field(name, password); }
};
struct JoinRandomRoom {
  Properties expected;
  std::string password;
  void Fields(auto& field) { field(expected, password); }
};
struct LeaveRoom {
  void Fields(auto&) {}
};
struct Subscribe {
  std::string channel;
  void Fields(auto& field) { field(channel); }
};

// ---- To a client

/// Why the server ended a connection. It comes with the goodbye, for the server may have nothing else left to send.
enum class Farewell : uint32_t {
  None,
  TooSlow,  ///< the client took in less than the server had for it
  Count
};

enum class Operation : uint8_t { Connect, Prove, List, Create, Join, JoinRandom, Count };

struct Refused {
  Operation operation{};
  Refusal reason{};
  void Fields(auto& field) { field(operation, reason); }
};
struct Welcome {
  Bytes challenge;
  void Fields(auto& field) { field(challenge); }
};
struct RoomList {
  std::vector<RoomInfo> rooms;
  void Fields(auto& field) { field(rooms); }
};
struct JoinedRoom {
  Actor actor = 0;
  Room room;
  void Fields(auto& field) { field(actor, room); }
};
struct PlayerEntered {
  Player player;
  void Fields(auto& field) { field(player); }
};
struct PlayerLeft {
  Actor actor = 0;
  void Fields(auto& field) { field(actor); }
};

// Hello and Refused stay first and unchanged, so that any two versions can tell that they differ.
using Request = std::variant<Hello, ProveOperator, JoinLobby, ListRooms, CreateRoom, JoinRoom, JoinRandomRoom,
                             LeaveRoom, Subscribe, SetProperty, SetRoomFlags, SetNickname, SetMaster, LoadScene,
                             CreateObject, DestroyObject, TransferObject, ChatMessage>;
/// JoinLobby and LeaveRoom come back as their own confirmations.
using Notice = std::variant<Refused, Welcome, JoinLobby, RoomList, JoinedRoom, LeaveRoom, PlayerEntered, PlayerLeft,
                            SetProperty, SetRoomFlags, SetNickname, SetMaster, LoadScene, CreateObject, DestroyObject,
                            TransferObject, ChatMessage>;

// Encodings may be joined into one packet. Decoding gives none unless the whole packet is sound, its numbers finite.
Bytes EncodeRequest(const Request& request);
Bytes EncodeNotice(const Notice& notice);
Bytes EncodeStream(const StreamState& state);
std::optional<std::vector<Request>> DecodeRequests(std::string_view packet);
std::optional<std::vector<Notice>> DecodeNotices(std::string_view packet);
/// A packet of one state, as a client sends it.
std::optional<StreamState> DecodeStream(std::string_view packet);
/// The view of a packet that DecodeStream takes, which this checks as thoroughly without keeping the values.
std::optional<ViewId> StreamView(std::string_view packet);
/// A packet of one or more states, as the server sends them.
std::optional<std::vector<StreamState>> DecodeStreams(std::string_view packet);

}  // namespace carbox::net
