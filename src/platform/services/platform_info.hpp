#pragma once
// The platform identity the games see: the one this build runs on, unless set
// otherwise (the command line, a scenario).

#include <optional>
#include <string_view>

#include "platform/core/engine_module.hpp"

namespace platform {

enum class Platform { desktop, android };

// "desktop", "android".
std::string_view platform_name(Platform platform);
std::optional<Platform> parse_platform(std::string_view name);

class PlatformInfo : public EngineModule {
 public:
  explicit PlatformInfo(Platform platform = native());

  // What this build runs on.
  static Platform native();

  Platform platform() const { return platform_; }
  void set_platform(Platform platform) { platform_ = platform; }
  bool is_android() const { return platform_ == Platform::android; }

 private:
  Platform platform_;
};

PlatformInfo& platform_info();

}  // namespace platform
