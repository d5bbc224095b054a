/*
 * Maps platforms to their names and back, and picks the native one at compile time.
 */
#include "platform/services/platform_info.hpp"

#include "platform/services/module_lookup.hpp"

namespace platform {

std::string_view platform_name(Platform platform) {
  return platform == Platform::android ? "android" : "desktop";
}

std::optional<Platform> parse_platform(std::string_view name) {
  // The names come from platform_name, so both directions agree; a new platform must join this
  // list to be parsed.
  for (Platform p : {Platform::desktop, Platform::android})
    if (platform_name(p) == name) return p;
  return std::nullopt;
}

PlatformInfo::PlatformInfo(Platform platform) : platform_(platform) {}

Platform PlatformInfo::native() {
#ifdef __ANDROID__
  return Platform::android;
#else
  return Platform::desktop;
#endif
}

PlatformInfo& platform_info() { return required_module<PlatformInfo>("PlatformInfo"); }

}  // namespace platform
