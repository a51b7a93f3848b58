/*
 * Answers whose object this is and hands changes of owner and destruction to the session; number 0
 * marks an object that is not networked.
 */
#include "engine/net/network_view.h"

#include "engine/core/game_object.h"
#include "engine/net/client_session.h"

namespace carbox::net {

bool NetworkView::IsMine() const { return number == 0 || owner == Rooms().LocalActor(); }

const Player* NetworkView::Owner() const { return Rooms().InRoom() ? Rooms().CurrentRoom()->Find(owner) : nullptr; }

void NetworkView::TransferOwnership(Actor newOwner) {
  if (number != 0) Session().Send(TransferObject{number, newOwner});
}

void NetworkView::OnDestroy() {
  if (number != 0) Session().objects.Forget(*this);
}

void NetworkView::Serialize(Stream& stream) {
  // The components share one read position, so both sides need them in the same order.
  for (Observed* observed : Object().GetAll<Observed>()) observed->OnStreamState(stream);
}

}  // namespace carbox::net
