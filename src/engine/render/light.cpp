/*
 * Keeps each light in the shared render list while enabled, by plain pointer.
 */
#include "engine/render/light.h"

#include "engine/core/world.h"
#include "engine/render/render_list.h"

namespace carbox {

void Light::OnEnable() { Shared<RenderList>().lights.push_back(this); }
void Light::OnDisable() { std::erase(Shared<RenderList>().lights, this); }

}  // namespace carbox
