#pragma once

#include "engine/animation/animator.h"

namespace carbox::content {

/// At the wheel: still, pressed back when pulling away, easy at speed, leaning in when slowing. Steered by the
/// rider's speed flags.
AnimatorControllerPtr DriverMotions();
/// In the passenger's seat, by the integer "State": idle, talking, on the phone, asleep.
AnimatorControllerPtr CopilotMotions();
/// Standing in the garage's line-up.
AnimatorControllerPtr StandingMotions();

}  // namespace carbox::content
