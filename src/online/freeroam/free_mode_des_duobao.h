#pragma once

#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/physics/contacts.h"

namespace carbox {

class MeshRenderer;
class Rigidbody;

/// The air-drop crate. It falls where the operator made it, is seen only by contestants, and on the operator counts
/// the first contestant to touch it.
class FreeMode_Des_Duobao : public net::RoomCallbacks, public net::Observed, public CollisionListener {
 public:
  bool fristHit = true;
  Action firstCB;
  bool isServer = false;
  Ref<Rigidbody> rig;
  bool drop = true;
  Vec3 correctPlayerPos;
  Quat correctPlayerRot = kIdentity;
  Vec3 currentVelocity;
  double updateTime = 0;
  Ref<GameObject> child1, child2, child3;
  Ref<MeshRenderer> mr;

  /// On the operator, right after it is made.
  void Init(Action onFirstTouch);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnStreamState(net::Stream& stream) override;

 private:
  void ShowLanded(bool landed);
};

}  // namespace carbox
