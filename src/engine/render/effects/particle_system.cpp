/*
 * Simulates particles on the CPU and turns them into one mesh of sprites whenever a view asks for
 * it. Bursts, direct calls and the steady rate all end in `EmitAt`, which holds the cap on live
 * particles. `Update` ages and moves the living, drops the dead and only then emits, so a particle
 * born there first moves in the next `Update`. `Prepare` reads the particles without changing
 * them, so several views can draw the same moment.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace carbox {
namespace {

// Share of the falling speed that a bounce gives back. Sideways speed keeps twice as much: a
// particle that lands at 4 m/s rises at 1.4, and 2 m/s along the floor becomes 1.4.
constexpr float kBounce = 0.35f;
/// A particle this many of its own sizes from the camera starts to fade, or it would fill the view at great cost.
constexpr float kNearFade = 2.5f;

MaterialPtr SoftDots() {
  MaterialPtr material = Material::Transparent(kWhite, Texture::SoftDot());
  material->SetFloat("_Daylight", 1);
  return material;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings, MaterialPtr material)
    : settings(settings), random(Id()) {
  SetMaterial(material ? std::move(material) : SoftDots());
  castShadows = false;
}

void ParticleSystem::Awake() {
  if (settings.playOnAwake) Play();
}

// Calling it again while playing emits the burst again.
void ParticleSystem::Play() {
  playing = true;
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count, Vec3 extraVelocity) {
  EmitAt(Object().Position(), Object().TransformDirection(settings.direction), count, extraVelocity);
}

void ParticleSystem::EmitAt(Vec3 position, Vec3 direction, int count, Vec3 extraVelocity) {
  // With 95 of 100 alive, a request for 20 yields 5. The room is negative if the cap was lowered
  // below the live count, and then nothing is born.
  count = std::min(count, settings.maxParticles - ParticleCount());
  if (count <= 0) return;
  const Quat aim = LookRotation(direction);
  const float leastCosine = std::cos(settings.spread * kDegToRad);
  while (count-- > 0) {
    // Drawing the cosine evenly, not the angle, spreads the headings evenly over the cone; even
    // angles would crowd around its axis. A spread of 180 gives a least cosine of -1, the whole
    // sphere.
    const float cosine = random.Range(leastCosine, 1.f), around = random.Range(0.f, 2 * kPi);
    const float sine = std::sqrt(std::max(0.f, 1 - Square(cosine)));
    const Vec3 heading = aim * Vec3(sine * std::cos(around), sine * std::sin(around), cosine);
    const Vec3 offset = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    particles.push_back({.position = position + Object().TransformDirection(offset * settings.box),
                         .velocity = heading * Draw(settings.speed) + extraVelocity,
                         .age = 0,
                         .lifetime = Draw(settings.lifetime),
                         .size = Draw(settings.size),
                         .angle = settings.spin == 0 ? 0 : random.Range(0.f, 2 * kPi),
                         .spin = random.Range(-1.f, 1.f) * settings.spin * kDegToRad});
  }
}

void ParticleSystem::Update() {
  if (!playing && particles.empty()) return;
  const float seconds = Time::Delta();
  // The exponential makes drag independent of the frame rate: two steps of 10 ms keep as much
  // speed as one of 20.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.acceleration * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    if (particle.position.y < settings.floorHeight) {
      particle.position.y = settings.floorHeight;
      particle.velocity *= Vec3(2 * kBounce, -kBounce, 2 * kBounce);
    }
  }
  // Done before emitting, so that the dead make room under the cap.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!playing) return;
  // At 10 a second and 16 ms a frame, 0.16 is added each time; the seventh frame reaches 1.12,
  // emits one and carries 0.12. What the cap turns away is not owed again.
  owed += settings.rate * seconds;
  const int due = static_cast<int>(owed);
  owed -= due;
  Emit(due, emitterVelocity);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1, settings.growth, particle.age / particle.lifetime);
}

Bounds ParticleSystem::WorldBounds() {
  Bounds bounds;
  for (const Particle& particle : particles) bounds.Include(Bounds::Around(particle.position, Vec3(SizeOf(particle))));
  return bounds;
}

Renderer::Shape ParticleSystem::Prepare(const View& view, float) {
  const Vec3 right = view.rotation * kRight, up = view.rotation * kUp;
  MeshData& data = mesh.Edit() = {};
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime, radius = SizeOf(particle) / 2;
    const Vec3 toEye = view.eye - particle.position;
    Color color = Lerp(settings.startColor, settings.endColor, life);
    if (life < settings.fadeIn) color.a *= life / settings.fadeIn;
    // A particle 0.5 m across fades between 1.25 m and 0.625 m from the eye.
    color.a *= InverseLerp(kNearFade * radius, 2 * kNearFade * radius, Length(toEye));
    if (color.a < 0.01f) continue;

    if (settings.stretch > 0) {
      // Half the streak: half the way covered, plus the radius at each end. Crossing it with the
      // line to the eye turns the flat side to the viewer.
      const Vec3 along = particle.velocity * (settings.stretch / 2) + Normalized(particle.velocity) * radius;
      AppendSprite(data, particle.position, Normalized(Cross(toEye, along)) * radius, along, color);
    } else {
      const float cosine = std::cos(particle.angle) * radius, sine = std::sin(particle.angle) * radius;
      AppendSprite(data, particle.position, right * cosine + up * sine, up * cosine - right * sine, color);
    }
  }
  return {&mesh};
}

}  // namespace carbox
