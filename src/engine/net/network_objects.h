#pragma once

#include <map>

#include "engine/net/network_view.h"
#include "engine/net/protocol.h"

namespace carbox::net {

/// The room's networked objects on this client, and their streams. Internal to this folder.
class NetworkObjects {
 public:
  /// Gives `creation` its number and announces it.
  GameObject* CreateOwn(CreateObject creation);
  void CreateCopy(const CreateObject& creation);
  void DestroyCopy(ViewId number);
  void SetOwner(ViewId number, Actor owner);
  /// For a view whose object is going away.
  void Forget(NetworkView& view);
  /// On leaving the room: the others' objects go, and the player's own stay as plain ones.
  void ReleaseAll();

  void WriteStreams();
  void ReadStream(StreamState state);

 private:
  GameObject* Build(const CreateObject& creation);
  NetworkView* Find(ViewId number) const;

  std::map<ViewId, Ref<NetworkView>> views;
  int lastCount = 0;
  double nextStream = 0;  ///< real time
};

}  // namespace carbox::net
