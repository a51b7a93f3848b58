/*
 * Builds a joint's link on enabling and destroys it on disabling or destruction.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/link.h"

namespace carbox {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() { link = std::make_unique<physics::Link>(*this); }
void Joint::OnDisable() { link.reset(); }

}  // namespace carbox
