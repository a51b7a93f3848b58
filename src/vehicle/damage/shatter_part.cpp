/*
 * Takes a pane from intact to cracked to burst by the force of a single hit, and back on repair.
 * Hits don't add up: the stage only records the worst so far, so that each effect happens once.
 */
#include "vehicle/damage/shatter_part.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/effects/particle_system.h"

namespace carbox {

MaterialPtr ShatterPart::brokenMaterial() { return Resources::Load<Material>("Materials/GlassBreak"); }

void ShatterPart::Start() {
  rend = Object().Get<Renderer>();
  if (rend) {
    initialMat = rend->SharedMaterial();
  } else {
    // Without a renderer there is nothing to crack, so the component removes itself.
    Log::Info("{}RendIsNull", Object().Name());
    Destroy(*this);
  }
}

void ShatterPart::Shatter(float force) {
  if (!rend || !Object().ActiveInHierarchy()) return;
  if (force >= breakForce && stage == ShatterStage::Normal) {
    if (const MaterialPtr cracked = brokenMaterial()) rend->SetMaterial(cracked);
    stage = ShatterStage::Damaged;
  }
  // Tested separately from the crack, so a force of 60 takes an intact pane through both stages in
  // one call.
  if (force >= kBurstForce && stage != ShatterStage::Break) {
    if (shatterParticles) shatterParticles->Play();
    rend->SetEnabled(false);
    if (shatterSnd) shatterSnd->Play();
    stage = ShatterStage::Break;
  }
}

void ShatterPart::Repair() {
  if (!rend || !Object().ActiveInHierarchy()) return;
  stage = ShatterStage::Normal;
  rend->SetMaterial(initialMat);
  rend->SetEnabled(true);
}

}  // namespace carbox
