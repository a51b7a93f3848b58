#pragma once

#include "adnetworks/compliance/identity.h"
#include "engine/core/game_object.h"

namespace carbox {

/// The national rules for minors: everybody gives a name and identity number once, and a minor may play only from
/// 20:00 to 21:00 on Fridays, weekends and public holidays. It runs once its object is active.
class AuthMgr : public Component {
 public:
  /// The first to start; later ones destroy themselves.
  static AuthMgr* Instance() { return ins.Get(); }

  std::string GameKey;
  /// Off, the number's own check decides and nothing is sent to the real-name service.
  bool isOnline = true;

  /// Asks an unknown player who they are, and holds a known minor to the play window.
  void InitIdentity();
  void Verification(const std::string& name, const std::string& id, const Action& correctCB, const Action& wrongCB);
  /// Stores the birth date of an accepted number, and nothing else of it.
  void ViriPass(std::string_view id);

  void Start() override;
  void OnApplicationQuit() override;

 private:
  Routine FindPlayDate();
  Routine CheckTime();

  static inline Ref<AuthMgr> ins;

  bool canPlayDate = false;  ///< decided once a run
  std::optional<AuthClass> auth;
};

}  // namespace carbox
