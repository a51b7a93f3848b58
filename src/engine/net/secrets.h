#pragma once

#include <string>
#include <string_view>

namespace carbox::net {

/// `count` unguessable bytes, as twice as many hexadecimal digits.
std::string RandomHex(size_t count);
/// A digest of `text` that only a holder of `key` can make.
std::string KeyedHash(std::string_view key, std::string_view text);
/// Takes as long for a near miss as for a wild one.
bool SecretsEqual(std::string_view a, std::string_view b);

/// The key that lets a client open the free-roam room and take the master's role: the setting "online.operatorKey", or
/// else the file `operator.key` in the data folder, which is made on first use and only its owner can read.
/// Throws std::runtime_error when that fails, and when the key is too short to be a secret or the file is open to
/// others.
std::string OperatorKey();

}  // namespace carbox::net
