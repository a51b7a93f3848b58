#pragma once

#include <memory>

#include "engine/core/game_object.h"

namespace carbox {

class AudioSource;
class Material;
class ParticleSystem;
class Renderer;

enum class ShatterStage { Normal, Damaged, Break };

/// A pane of glass: a hard hit cracks it, and a very hard one bursts it.
class ShatterPart : public Component {
 public:
  static constexpr float breakForce = 5;  ///< cracks it
  static constexpr float kBurstForce = 50;
  /// None when the content has none.
  static std::shared_ptr<Material> brokenMaterial();

  Ref<GameObject> seamKeeper;  ///< see DentStyle
  Ref<ParticleSystem> shatterParticles;
  Ref<AudioSource> shatterSnd;
  ShatterStage stage = ShatterStage::Normal;

  void Shatter(float force);
  void Repair();

  void Start() override;

 private:
  Ref<Renderer> rend;
  std::shared_ptr<Material> initialMat;
};

}  // namespace carbox
