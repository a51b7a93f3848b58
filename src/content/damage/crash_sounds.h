#pragma once

namespace carbox::content {

/// The clips under "Sounds/Crash/": Bump, Crunch, Scrape and Glass.
void RegisterCrashSounds();
/// Has their samples made ahead, which would otherwise fall in the frame of the run's first crash.
void PrepareCrashSounds();

}  // namespace carbox::content
