#pragma once

namespace carbox::content {

/// "PadScene": a proving ground with a wall, ramps and cones, on which N brings the next car and M the next drive mode.
void RegisterPadScene();

}  // namespace carbox::content
