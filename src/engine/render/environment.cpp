/*
 * Keeps the enabled environments in a shared list whose last entry supplies the atmosphere, and
 * blends atmospheres field by field.
 */
#include "engine/render/environment.h"

#include "engine/core/world.h"
#include "engine/render/render_list.h"

namespace carbox {

Atmosphere Atmosphere::Studio() {
  return {.skyAmbient = Color::Hex(0xB4B8C2),
          .groundAmbient = Color::Hex(0x66666C),
          .zenith = Color::Hex(0x3A404C),
          .horizon = Color::Hex(0x8C96A8),
          .ground = Color::Hex(0x34363C),
          .fog = false,
          .fogColor = Color::Hex(0x1A1D24),
          .sunColor = kBlack,
          .cloudCover = 0,
          .reflections = Reflections::Studio};
}

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t) {
  using A = Atmosphere;
  // `fog`, `cloudDrift` and `reflections` are not blended, so they come whole from one end: from
  // `from` at 0.49, from `to` at 0.5. A new field jumps likewise unless it is added to the list
  // below.
  A result = t < 0.5f ? from : to;
  const auto blend = [&](auto... fields) { ((result.*fields = Lerp(from.*fields, to.*fields, t)), ...); };
  blend(&A::skyAmbient, &A::groundAmbient, &A::zenith, &A::horizon, &A::ground, &A::fogColor, &A::fogStart, &A::fogEnd,
        &A::sunDirection, &A::sunColor, &A::moonDirection, &A::stars, &A::cloudCover, &A::cloudColor, &A::cloudShade,
        &A::night);
  return result;
}

const Atmosphere& Environment::Current() {
  static const Atmosphere fairDay;
  const auto& environments = Shared<RenderList>().environments;
  return environments.empty() ? fairDay : environments.back()->atmosphere;
}

void Environment::OnEnable() { Shared<RenderList>().environments.push_back(this); }
// Disabling the last one hands over to the one enabled before it; disabling an earlier one changes
// nothing in view.
void Environment::OnDisable() { std::erase(Shared<RenderList>().environments, this); }

}  // namespace carbox
