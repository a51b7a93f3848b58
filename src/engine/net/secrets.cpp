/*
 * Makes and compares the secrets that prove who the operator is. OperatorKey takes the key from
 * the settings or else from a file, which MakeKeyFile fills by way of RandomHex when there is none
 * yet. KeyedHash and SecretsEqual stand apart from that path. RandomHex and KeyedHash start
 * libsodium themselves, so their callers need no set-up.
 */
#include "engine/net/secrets.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"

namespace carbox::net {
namespace {

constexpr size_t kOperatorKeyBytes = 32;
/// Shorter than this, a key could be guessed: each connection may try one.
constexpr size_t kShortestOperatorKey = 16;

const unsigned char* Raw(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void StartSodium() {
  // sodium_init gives 0 the first time, 1 when it has already run and -1 on failure, so calling
  // this again and again does no harm.
  if (sodium_init() < 0) throw std::runtime_error("There is no source of secure random numbers.");
}

/// The server and the operator may start together: the file appears complete, and the first one made stays.
void MakeKeyFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(Files::DataFolder(), ignored);
  // The draft lies beside the final file because a hard link cannot cross file systems. mkstemp
  // replaces the six X in place, so draft then holds the real name.
  std::string draft = path + ".XXXXXX";
  const int file = mkstemp(draft.data());  // for the owner alone
  if (file < 0) return;
  const std::string key = RandomHex(kOperatorKeyBytes) + "\n";
  // Linking fails when the path already exists, which keeps the key of whoever came first. After a
  // short write nothing is linked, so no reader meets half a key.
  if (write(file, key.data(), key.size()) == std::ssize(key)) std::filesystem::create_hard_link(draft, path, ignored);
  close(file);
  unlink(draft.c_str());
}

}  // namespace

std::string RandomHex(size_t count) {
  StartSodium();
  std::vector<unsigned char> bytes(count);
  randombytes_buf(bytes.data(), count);
  std::string hex(2 * count, '0');
  // The function also writes a closing zero, hence the size plus one: it lands on the string's own
  // terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), count);
  return hex;
}

std::string KeyedHash(std::string_view key, std::string_view text) {
  StartSodium();
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, Raw(key), key.size());
  crypto_auth_hmacsha256_update(&state, Raw(text), text.size());
  std::string digest(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(digest.data()));
  // These are 32 raw bytes, not text, and may contain zeros.
  return digest;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string OperatorKey() {
  if (std::string key = Settings::Text("online.operatorKey"); !key.empty()) {
    if (key.size() < kShortestOperatorKey)
      throw std::runtime_error(
          fmt::format("The setting online.operatorKey is too short to be a secret: it needs at "
                      "least {} characters.",
                      kShortestOperatorKey));
    return key;
  }
  const std::string path = Files::DataPath("operator.key");
  // A failure to make the file is not reported here; it shows below as an empty key.
  if (!Files::Exists(path)) MakeKeyFile(path);
  // Mode 0640 is refused for its group bit, while 0600 passes.
  struct stat file {};
  if (stat(path.c_str(), &file) == 0 && (file.st_mode & (S_IRWXG | S_IRWXO)))
    throw std::runtime_error(
        fmt::format("The operator key {} can be read or changed by others: let only its owner "
                    "use it (chmod 600 {}).",
                    path, path));
  std::string key(Trim(Files::Read(path).value_or("")));
  if (key.empty()) throw std::runtime_error("The operator key " + path + " cannot be made or read.");
  if (key.size() < kShortestOperatorKey)
    throw std::runtime_error(
        fmt::format("The operator key {} is too short to be a secret: remove it, and the "
                    "server makes a new one.",
                    path));
  return key;
}

}  // namespace carbox::net
