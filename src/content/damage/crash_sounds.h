#pragma once

namespace carbox::content {

/// The clips under "Sounds/Crash/": Bump, Crunch, Scrape and Glass.
void RegisterCrashSounds();

}  // namespace carbox::content
