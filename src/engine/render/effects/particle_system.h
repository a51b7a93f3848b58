#pragma once

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace carbox {

/// How particles are born and how they age. A Vec2 holds the two ends of a range to draw from.
struct ParticleSettings {
  float rate = 10;  ///< a second, while playing
  int burst = 0;    ///< at once, on Play
  int maxParticles = 100;
  bool playOnAwake = true;

  Vec3 box;              ///< m; they are born anywhere in this box around the object
  float spread = 20;     ///< degrees from `direction`; 180 is all around
  Vec3 direction = kUp;  ///< in the object's axes
  Vec2 speed{1, 1};      ///< m/s
  Vec2 lifetime{1, 1};   ///< s

  Vec3 acceleration;               ///< m/s², in world axes
  float drag = 0;                  ///< 1/s
  float floorHeight = -kInfinity;  ///< they bounce off this world height

  Vec2 size{0.5f, 0.5f};  ///< m across, at birth
  float growth = 1;       ///< the size at death, as a multiple of that
  float spin = 0;         ///< degrees a second at most, either way
  float stretch = 0;      ///< s; draws each as a streak of the way it covers in this time, for sparks and rain
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  float fadeIn = 0;  ///< share of the lifetime
};

/// Smoke, sparks, shards, rain: squares that face the camera and move through the world on their own.
class ParticleSystem : public Renderer {
 public:
  /// Without a material they are soft dots that dim with the daylight.
  explicit ParticleSystem(const ParticleSettings& settings = {}, MaterialPtr material = nullptr);

  void Play();
  /// Stops emitting; those alive live on.
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  /// Emits at once, playing or not, with `extraVelocity` added.
  void Emit(int count, Vec3 extraVelocity = kZero);
  /// The same from another place and along another world direction, for one system that serves many impacts.
  void EmitAt(Vec3 position, Vec3 direction, int count, Vec3 extraVelocity = kZero);
  void Clear() { particles.clear(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Awake() override;
  void Update() override;
  Bounds WorldBounds() override;
  Shape Prepare(const View& view, float distance) override;

  ParticleSettings settings;
  Vec3 emitterVelocity;  ///< added to the particles that `rate` emits

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, angle, spin;
  };

  float SizeOf(const Particle& particle) const;
  float Draw(Vec2 range) { return random.Range(range.x, range.y); }

  std::vector<Particle> particles;
  bool playing = false;
  float owed = 0;  ///< the fraction of a particle that `rate` has yet to emit
  Random random;   ///< its own, so that looks never change the course of a game
  Mesh mesh;
};

}  // namespace carbox
