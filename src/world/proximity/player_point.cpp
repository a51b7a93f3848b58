/*
 * Answers how near things are to the local player's car, and stores places to put that car back
 * to. Awake chooses the shared anchor that the static queries measure from; Update saves places
 * for the anchor alone, and ResetPosition returns to the last one.
 */
#include "world/proximity/player_point.h"

#include "engine/input/input.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/physics/rigidbody.h"

namespace carbox {
namespace {

// A new place is saved once the car has come this far, while it drives fast and level.
constexpr float kSaveSpacing = 30;  ///< m
constexpr float kLeastSpeed = 30;   ///< km/h
constexpr float kMostClimb = 1;     ///< m/s, up or down

Ref<PlayerPoint> anchor;

}  // namespace

PlayerPoint* PlayerPoint::Instance() { return anchor.Get(); }

bool PlayerPoint::IsIn(const GameObject& point, float distence) { return IsIn(point.Position(), distence); }

bool PlayerPoint::IsInForward(const GameObject& point, float distence) {
  return IsInForward(point.Position(), distence);
}

bool PlayerPoint::IsIn(Vec3 point, float distence) {
  return anchor && Distance(point, anchor->Object().Position()) < distence;
}

bool PlayerPoint::IsInForward(Vec3 point, float distence) {
  // IsIn comes first because it also checks that there is an anchor to read. A point exactly
  // abreast of the car gives zero and doesn't count.
  return IsIn(point, distence) && Dot(point - anchor->Object().Position(), anchor->Object().Forward()) > 0;
}

void PlayerPoint::Awake() {
  const net::NetworkView* view = net::Rooms().InRoom() ? Object().Get<net::NetworkView>() : nullptr;
  // Outside a room there is no view to ask, so the point takes the anchor; in a room, a car owned
  // by another player doesn't.
  if (!view || view->IsMine()) anchor = this;
  // Traffic knows the player's car by its tag.
  if (Object().Tag().empty()) Object().SetTag("Player");
}

// Gives ResetPosition a place to use before the car has driven far enough for Update to save one.
Routine PlayerPoint::SaveOnceSettled() {
  co_await EndOfFrame();
  co_await RealSeconds(0.1f);
  SavePosition();
  co_await RealSeconds(2);
  SavePosition();
}

void PlayerPoint::Update() {
  if (anchor != this) return;
  const Rigidbody* body = Object().Get<Rigidbody>();
  const Vec3 velocity = body ? body->Velocity() : kZero;
  // At 8 m/s (28.8 km/h) nothing is saved; at 9 m/s (32.4 km/h) it is. Without a body the speed is
  // zero, so this never saves.
  if (Distance(Object().LocalPosition(), lastLocalPosition) > kSaveSpacing && std::abs(velocity.y) < kMostClimb &&
      Length(velocity) * kKmhPerMps > kLeastSpeed) {
    SavePosition();
  }
  if (Input::DebugKeyPressed(Key::N)) ResetPosition();
}

void PlayerPoint::SavePosition() {
  lastLocalPosition = Object().LocalPosition();
  lastLocalEulerAngles = Object().LocalEulerAngles();
}

void PlayerPoint::ResetPosition() {
  if (lastLocalPosition == kZero) return;
  Object().SetLocalPosition(lastLocalPosition);
  Object().SetLocalEulerAngles(lastLocalEulerAngles);
}

}  // namespace carbox
