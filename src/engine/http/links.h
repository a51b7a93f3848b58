#pragma once

#include <functional>
#include <string>

namespace carbox::http {

/// Shows a web page to the player. Anything but an http(s) address is logged and refused.
bool OpenLink(const std::string& url);

/// Chooses what OpenLink hands its address to. Until one is chosen, as under the pilot, links are only logged.
void SetLinkOpener(std::function<bool(const std::string& url)> opener);

/// The desktop's opener: starts the default browser, or for a folder the file manager, without a shell.
bool LaunchBrowser(const std::string& url);

}  // namespace carbox::http
