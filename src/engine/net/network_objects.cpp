/*
 * Keeps a table from view numbers to networked objects and matches it with the other clients
 * through the session. Own objects are numbered and announced before they are built; another
 * player's are built only if their template is accepted. WriteStreams sends the values of own
 * views at intervals, and ReadStream feeds received ones into the same Serialize.
 */
#include "engine/net/network_objects.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/client_session.h"

namespace carbox::net {
namespace {

constexpr double kStreamPeriod = 0.1;

}  // namespace

NetworkView* NetworkObjects::Find(ViewId number) const {
  const auto found = views.find(number);
  return found == views.end() ? nullptr : found->second.Get();
}

GameObject* NetworkObjects::Build(const CreateObject& creation) {
  const Prefab prefab = Resources::FindPrefab(creation.prefab);
  if (!prefab) {
    Log::Error("There is no template \"{}\" for a networked object.", creation.prefab);
    return nullptr;
  }
  return &GameObject::Build(prefab.Name(), nullptr, [&](GameObject& root) {
    prefab.BuildInto(root);
    root.SetPose(creation.position, creation.rotation);
    NetworkView& view = root.GetOrAdd<NetworkView>();
    view.number = creation.view;
    view.owner = creation.owner;
    view.data = creation.data;
    views[creation.view] = view;
  });
}

GameObject* NetworkObjects::CreateOwn(CreateObject creation) {
  do {
    // Counts run from 1 to kViewsPerActor - 1 and never reach 0: were it 1000, 998 would give 999
    // and 999 would give 1. Numbers still in use are skipped.
    lastCount = lastCount % (kViewsPerActor - 1) + 1;
    creation.view = creation.owner * kViewsPerActor + lastCount;
  } while (Find(creation.view));

  if (EncodeRequest(creation).size() > kLargestObjectData) {
    Log::Error("\"{}\" has too much data to be networked.", creation.prefab);
    return nullptr;
  }
  // An unknown template is not announced; Build then logs it and gives null.
  if (Resources::FindPrefab(creation.prefab)) Session().Send(creation);
  return Build(creation);
}

void NetworkObjects::CreateCopy(const CreateObject& creation) {
  const auto& accepts = Rooms().acceptsPrefab;
  if (accepts && accepts(creation.prefab) && !Find(creation.view))
    Build(creation);
  else
    Log::Warning("Another player's object was not made: its template is not one for networked objects.");
}

void NetworkObjects::DestroyCopy(ViewId number) {
  if (NetworkView* view = Find(number)) {
    view->number = 0;
    DestroyNow(view->Object());
  }
  // Also removes an entry whose object is already gone.
  views.erase(number);
}

void NetworkObjects::SetOwner(ViewId number, Actor owner) {
  if (NetworkView* view = Find(number)) view->owner = owner;
}

void NetworkObjects::Forget(NetworkView& view) {
  views.erase(view.number);
  if (Rooms().InRoom() && view.CreatorActor() == Rooms().LocalActor()) Session().Send(DestroyObject{view.number});
}

void NetworkObjects::ReleaseAll() {
  // The table is emptied first, so that a Forget during destruction cannot erase from the map
  // being walked.
  for (const auto& [number, view] : std::exchange(views, {})) {
    if (!view) continue;
    const bool own = view->CreatorActor() == Rooms().LocalActor();
    view->number = 0;
    if (!own) DestroyNow(view->Object());
  }
}

void NetworkObjects::WriteStreams() {
  if (Time::RealNow() < nextStream) return;
  // Due at 5.0 and called at 5.02, the next is due at 5.1; called at 5.5, it is due at 5.5, so
  // missed periods do not pile up.
  nextStream = std::max(nextStream + kStreamPeriod, Time::RealNow());
  // Walks a copy, so that a Serialize may add or remove views.
  for (const auto& [number, view] : std::map(views)) {
    if (!view || !view->IsActiveAndEnabled() || !view->IsMine()) continue;
    Stream stream;
    view->Serialize(stream);
    if (!stream.Values().empty()) Session().SendStream({number, stream.Values()});
  }
}

void NetworkObjects::ReadStream(StreamState state) {
  NetworkView* view = Find(state.view);
  if (!view || !view->IsActiveAndEnabled() || view->IsMine()) return;
  Stream stream(std::move(state.values));
  view->Serialize(stream);
}

}  // namespace carbox::net
