/*
 * Instantiates a randomly numbered sky under its own object, falling back to number 0, or to
 * nothing, when templates are missing.
 */
#include "world/environment/sky_box.h"

#include "engine/core/resources.h"
#include "engine/math/random.h"

namespace carbox {

void SkyBoxCreater::CreateRandom() {
  const auto numbered = [](int number) {
    return Resources::FindPrefab("Prefabs/SkyBox/SkyBox" + std::to_string(number));
  };
  Prefab sky = numbered(Random::Global().Range(0, skyBoxCount));
  if (!sky) sky = numbered(0);
  if (sky) Instantiate(sky, &Object());
}

}  // namespace carbox
