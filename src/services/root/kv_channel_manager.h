#pragma once

namespace carbox {

/// The game's entry points into its distribution channel.
class KVChannelManager {
 public:
  /// Starts the channel's anti-addiction SDK under the SDK root.
  static void Login();
  static void Certification();
  /// Asks for consent unless it has been given.
  static void Privacy();
  /// Certification, on the first call of a run only.
  static void CertificationOneTime();

  /// This channel has no community page, and leaves the back key to its anti-addiction object.
  static void Jump() {}
  static void Exit() {}

 private:
  static inline bool haveCertification = false;
};

}  // namespace carbox
