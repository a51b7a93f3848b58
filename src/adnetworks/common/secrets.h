#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/text.h"

namespace carbox {

/// What the log shows in place of a secret.
inline const char* Masked(std::string_view secret) { return secret.empty() ? "(unset)" : "******"; }

/// A server's words, made fit for the log in case they quote what was sent.
inline std::string WithoutSecrets(std::string text, std::initializer_list<std::string_view> secrets) {
  for (const std::string_view secret : secrets) {
    if (!secret.empty()) text = ReplaceAll(text, secret, Masked(secret));
  }
  return text;
}

}  // namespace carbox
