#include "engine/net/network.h"

#include "engine/core/scenes.h"

namespace carbox {

// TODO: answer all of these from the room client; until there is one, this client is always alone.
bool Network::InRoom() { return false; }
int Network::LocalActorNumber() { return 1; }
void Network::LoadLevel(std::string_view sceneName) { Scenes::Load(sceneName); }
void Network::LeaveRoom(bool /*becomeInactive*/) {}
void Network::Disconnect() {}
bool NetworkView::IsMine() const { return true; }

}  // namespace carbox
