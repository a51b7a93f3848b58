/*
 * Checks links and passes them on to a replaceable opener. The opener sits in the shared `Links`,
 * where SetLinkOpener stores it and OpenLink looks it up on each call. LaunchBrowser has the
 * signature of such an opener.
 */
#include "engine/http/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/http/url.h"

namespace carbox::http {
namespace {

struct Links {
  std::function<bool(const std::string&)> opener;
};

}  // namespace

bool OpenLink(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": it is no http(s) address", url);
    return false;
  }
  Log::Info("Opening {}", url);
  const auto& opener = Shared<Links>().opener;
  // Without an opener the logged link counts as shown, so the caller gets true.
  return !opener || opener(url);
}

void SetLinkOpener(std::function<bool(const std::string&)> opener) { Shared<Links>().opener = std::move(opener); }

bool LaunchBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Error("Cannot start {}: {}", program, std::strerror(error));
    return false;
  }
  // Waiting reaps the child, which would otherwise stay a zombie after its exit; doing it here
  // would block the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // it may live as long as the browser does
  return true;
}

}  // namespace carbox::http
