/*
 * Encrypts and decrypts byte strings with libmcrypt, and turns bytes into Base64 and back with
 * libsodium. Both cipher directions go through one helper that opens a new cipher for each call,
 * so no chaining state carries over. Padding is added before that helper and taken off after it.
 * The IV is not part of the output, so the caller must keep it for decryption.
 */
#include "engine/devtools/cipher.h"

#include <mcrypt.h>
#include <sodium.h>

#include <stdexcept>

namespace carbox::devtools {
namespace {

constexpr size_t kBlockSize = 32;  ///< bytes; also of the key

/// Runs whole blocks through the cipher, in one direction.
std::string Transform(std::string blocks, std::string key, std::string iv, int (*direction)(MCRYPT, void*, int)) {
  // mcrypt takes the IV as a bare pointer without a length, so a short one would be read past its
  // end.
  if (key.size() != kBlockSize || iv.size() != kBlockSize)
    throw std::invalid_argument("key and IV must be 32 bytes each");
  char algorithm[] = "rijndael-256", mode[] = "cbc";
  const MCRYPT cipher = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
  if (cipher == MCRYPT_FAILED) throw std::runtime_error("the Rijndael cipher is not installed");
  const bool ready = mcrypt_generic_init(cipher, key.data(), kBlockSize, iv.data()) >= 0;
  // Runs only after a successful init, as does the deinit below; the throw waits until the module
  // is closed, so that a failure does not leak it.
  const bool done = ready && direction(cipher, blocks.data(), static_cast<int>(blocks.size())) == 0;
  if (ready) mcrypt_generic_deinit(cipher);
  mcrypt_module_close(cipher);
  if (!done) throw std::runtime_error("the Rijndael cipher failed");
  return blocks;
}

}  // namespace

std::string EncryptRijndael256(std::string_view clear, std::string_view key, std::string_view iv) {
  // From 1 to 32, never 0: 5 bytes get 27 more, and a full block of 32 gets another whole block,
  // so there is always padding to take off.
  const size_t padding = kBlockSize - clear.size() % kBlockSize;
  return Transform(std::string(clear).append(padding, static_cast<char>(padding)), std::string(key), std::string(iv),
                   mcrypt_generic);
}

std::string DecryptRijndael256(std::string_view encrypted, std::string_view key, std::string_view iv) {
  if (encrypted.empty() || encrypted.size() % kBlockSize != 0)
    throw std::invalid_argument("the data is not in whole blocks");
  std::string clear = Transform(std::string(encrypted), std::string(key), std::string(iv), mdecrypt_generic);
  const size_t padding = static_cast<unsigned char>(clear.back());
  // The range is tested first; with at least one block of data, the resize below can then not
  // underflow.
  if (padding == 0 || padding > kBlockSize || !clear.ends_with(std::string(padding, clear.back())))
    throw std::invalid_argument("the padding is wrong, and so probably is the key");
  clear.resize(clear.size() - padding);
  return clear;
}

std::string ToBase64(std::string_view bytes) {
  // The length that libsodium reports counts a terminating zero: 5 bytes need 8 characters and 1
  // more.
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminator
  return text;
}

std::string FromBase64(std::string_view text) {
  // Decoded bytes are fewer than their characters, so the text's own size is room enough.
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), " \r\n",
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    throw std::invalid_argument("the text is not Base64");
  bytes.resize(length);
  return bytes;
}

}  // namespace carbox::devtools
