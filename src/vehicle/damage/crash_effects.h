#pragma once

#include "engine/math/random.h"
#include "engine/physics/contacts.h"

namespace carbox {

class DetachablePart;
class ParticleSystem;

/// What is seen, heard and felt of a car's collisions: sparks, debris, dust, the bang, the camera's jolt, and parts
/// that fly. It goes on the car's root, after the damage model.
class CrashEffects : public Component, public CollisionListener {
 public:
  Ref<ParticleSystem> sparks, debris, dust;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Spray(const Contact& contact, float blow, Vec3 scrape);
  void Sound(Vec3 point, float blow, float scrapeSpeed);
  void FlingNewlyLooseParts(float blow);

  std::vector<std::pair<Ref<DetachablePart>, bool>> parts;  ///< and whether each was off after the last collision
  double quietUntil = 0;
  Random random;
};

}  // namespace carbox
