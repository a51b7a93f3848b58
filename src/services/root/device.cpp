/*
 * Answers questions about the computer from POSIX calls and the environment, and keeps a random
 * identifier in Prefs.
 */
#include "services/root/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <random>

#include "engine/store/prefs.h"

namespace carbox::Device {
namespace {

utsname System() {
  // Zeroed first, so that a failed uname leaves empty strings and not garbage.
  utsname system{};
  uname(&system);
  return system;
}

}  // namespace

std::string Model() { return System().machine; }
std::string Name() { return System().nodename; }

std::string OperatingSystem() {
  const utsname system = System();
  return fmt::format("{} {}", system.sysname, system.release);
}

std::string Language() {
  const char* locale = std::getenv("LANG");
  // The null test comes first because LANG may be unset, which gives English; "zh_CN.UTF-8" gives
  // Chinese.
  return locale && std::string_view(locale).starts_with("zh") ? "Chinese" : "English";
}

bool IsOnline() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool online = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // Masking both flags and comparing with one demands running and not loopback in a single test.
    online |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return online;
}

std::string UniqueIdentifier() {
  constexpr const char* kKey = "DeviceIdentifier";
  // Only the first call draws an identifier; later calls read the stored one.
  if (!Prefs::Has(kKey)) Prefs::SetString(kKey, NewIdentifier());
  return Prefs::GetString(kKey);
}

std::string NewIdentifier() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace carbox::Device
