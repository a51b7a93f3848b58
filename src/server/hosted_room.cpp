#include "server/hosted_room.h"

#include "engine/net/peer_text.h"
#include "engine/net/secrets.h"

namespace carbox::server {
namespace {

using namespace net;

/// A player has a car and the operator also a crate; the rest is room for one that is being replaced.
constexpr int kMostObjectsEach = 4;
constexpr Actor kLastActor = INT32_MAX / kViewsPerActor - 1;
constexpr size_t kSaltBytes = 16;
/// States a second for each place, over the game's 10: a few players may carry another's car for a while.
constexpr double kStatesEachPlace = 15;

Actor CreatorOf(ViewId view) { return view / kViewsPerActor; }

/// What a kept object takes in memory, which for many small values is several times what it took on the wire.
size_t MemoryOf(const CreateObject& creation) {
  size_t bytes = sizeof creation + creation.prefab.capacity() + creation.data.capacity() * sizeof(Value);
  for (const Value& value : creation.data)
    if (const auto* text = std::get_if<std::string>(&value)) bytes += text->capacity();
  return bytes;
}

}  // namespace

HostedRoom::HostedRoom(std::string name, std::string lobbyName, const RoomOptions& options, const Limits& limits)
    : state{.name = std::move(name), .maxPlayers = options.maxPlayers},
      lobby(std::move(lobbyName)),
      objectBytesEach(limits.objectBytesEach),
      relays(kStatesEachPlace * options.maxPlayers, kStatesEachPlace * options.maxPlayers) {
  for (const auto& [key, value] : options.properties.values) {
    state.properties.Set(key, value);
    if (std::count(options.listedKeys.begin(), options.listedKeys.end(), key)) listedKeys.push_back(key);
  }
  if (options.password.empty()) return;
  salt = RandomHex(kSaltBytes);
  passwordHash = KeyedHash(salt, options.password);
}

RoomInfo HostedRoom::Listing() const {
  RoomInfo info{state.name, state.PlayerCount(), state.maxPlayers, IsLocked()};
  for (const std::string& key : listedKeys)
    if (state.properties.Has(key)) info.properties.Set(key, state.properties.values.at(key));
  return info;
}

bool HostedRoom::HasPassword(std::string_view password) const {
  return IsLocked() ? SecretsEqual(passwordHash, KeyedHash(salt, password)) : password.empty();
}

std::optional<Refusal> HostedRoom::Obstacle() const {
  if (state.IsFull()) return Refusal::RoomFull;
  if (!state.open || lastActor == kLastActor) return Refusal::RoomClosed;
  return {};
}

Standing HostedRoom::StandingOf(const Client& client, Actor target) const {
  return {.self = client.actor == target, .master = client.actor == state.master, .isOperator = client.isOperator};
}

void HostedRoom::Broadcast(const Notice& notice, const Client* except) {
  const Bytes encoded = EncodeNotice(notice);
  for (Client* member : members)
    if (member != except) member->Send(encoded);
}

void HostedRoom::Admit(Client& client) {
  client.room = this;
  client.actor = ++lastActor;
  client.lobby.reset();
  if (members.empty()) state.master = client.actor;
  Broadcast(PlayerEntered{state.players.emplace_back(net::Player{client.actor, client.nickname})});
  members.push_back(&client);
  client.Send(JoinedRoom{client.actor, state});
  // However much the objects hold, the joiner hears of its room at once, and gets them one by one as it takes them in.
  client.objectsDue.clear();
  for (const auto& [view, object] : objects) client.objectsDue.push_back(view);
  listingChanged = true;
}

void HostedRoom::Dismiss(Client& client) {
  const Actor leaver = std::exchange(client.actor, 0);
  client.room = nullptr;
  client.objectsDue.clear();
  std::erase(members, &client);
  std::erase_if(state.players, [&](const Player& player) { return player.actor == leaver; });

  // What it made goes with it; what it only carried returns to its creator.
  for (auto& [view, object] : objects) {
    if (CreatorOf(view) == leaver)
      Broadcast(DestroyObject{view});
    else if (object.creation.owner == leaver)
      Broadcast(TransferObject{view, object.creation.owner = CreatorOf(view)});
  }
  std::erase_if(objects, [&](const auto& object) { return CreatorOf(object.first) == leaver; });

  Broadcast(PlayerLeft{leaver});
  if (state.master == leaver && !members.empty()) Broadcast(SetMaster{state.master = members.front()->actor});
  listingChanged = true;
}

void HostedRoom::Handle(Client& sender, const SetProperty& write) {
  const Standing standing = StandingOf(sender, write.target);
  if (write.target == 0) {
    if (!MayWriteRoom(standing, state, write.key, write.value)) return;
    state.properties.Set(write.key, write.value);
    listingChanged |= std::count(listedKeys.begin(), listedKeys.end(), write.key) > 0;
  } else {
    Player* player = state.Find(write.target);
    if (!player || !MayWritePlayer(standing, write.key, write.value)) return;
    player->properties.Set(write.key, write.value);
  }
  Broadcast(write);
}

void HostedRoom::Handle(Client& sender, const SetRoomFlags& flags) {
  // Any member may close a full room and open one that has a place again; more than that is up to the master.
  const bool followsTheCount = flags.open == !state.IsFull() && flags.visible == flags.open;
  const bool hostsIt = lobby == kOperatorLobby ? sender.isOperator : StandingOf(sender).master;
  if (!hostsIt && (!followsTheCount || lobby == kOperatorLobby)) return;
  state.open = flags.open;
  state.visible = flags.visible;
  listingChanged = true;
  Broadcast(flags);
}

void HostedRoom::Handle(Client& sender, const SetNickname&) {  // the hub has mended the name
  state.Find(sender.actor)->nickname = sender.nickname;
  Broadcast(SetNickname{sender.actor, sender.nickname});
}

void HostedRoom::Handle(Client& sender, const SetMaster&) {
  if (sender.isOperator && state.master != sender.actor) Broadcast(SetMaster{state.master = sender.actor});
}

void HostedRoom::Handle(Client& sender, const LoadScene& load) {
  if (!StandingOf(sender).master || load.scene.size() > kLongestName) return;
  state.scene = load.scene;
  Broadcast(load, &sender);
}

void HostedRoom::Handle(Client& sender, const CreateObject& creation) {
  int made = 0;
  size_t held = 0;
  for (const auto& [view, object] : objects) {
    if (CreatorOf(view) != sender.actor) continue;
    ++made;
    held += object.bytes;
  }
  if (CreatorOf(creation.view) != sender.actor || creation.owner != sender.actor || made >= kMostObjectsEach) return;
  if (!MayInstantiate(StandingOf(sender), creation.prefab) || EncodeNotice(creation).size() > kLargestObjectData)
    return;
  const size_t bytes = MemoryOf(creation);
  if (held + bytes > objectBytesEach) return;
  if (!objects.emplace(creation.view, StoredObject{creation, bytes}).second) return;
  for (Client* member : members)
    if (member != &sender) member->objectsDue.push_back(creation.view);
}

const CreateObject* HostedRoom::Object(ViewId view) const {
  const auto found = objects.find(view);
  return found == objects.end() ? nullptr : &found->second.creation;
}

void HostedRoom::Handle(Client& sender, const DestroyObject& destruction) {
  if (CreatorOf(destruction.view) == sender.actor && objects.erase(destruction.view)) Broadcast(destruction, &sender);
}

void HostedRoom::Handle(Client& sender, const TransferObject& transfer) {
  const auto found = objects.find(transfer.view);
  if (found == objects.end() || !state.Find(transfer.owner)) return;
  const bool takesBack = CreatorOf(transfer.view) == sender.actor && transfer.owner == sender.actor;
  Actor& owner = found->second.creation.owner;
  if (owner != sender.actor && !takesBack) return;
  owner = transfer.owner;
  Broadcast(transfer);
}

// A member hears its room's chat from the moment it is let in: a game subscribes only once its chat has opened, a
// round trip or a scene's load later, and what was said meanwhile would never reach it. Games still subscribe, as a
// server that waits for it needs.
void HostedRoom::Handle(Client&, const Subscribe&) {}

void HostedRoom::Handle(Client& sender, const ChatMessage& message) {
  if (message.channel != state.name || message.text.size() > kLongestChat) return;
  Broadcast(ChatMessage{state.name, sender.nickname, CleanText(message.text, kMostChatCharacters)});
}

bool HostedRoom::Relays(const Client& sender, ViewId view, double now) {
  const auto found = objects.find(view);
  return found != objects.end() && found->second.creation.owner == sender.actor && relays.Spend(now);
}

}  // namespace carbox::server
