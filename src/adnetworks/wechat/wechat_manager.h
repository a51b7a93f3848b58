#pragma once

#include "services/latest_instance.h"

namespace carbox {

class Texture;

/// Turns a WeChat authorisation code into the player's stored profile and picture. A failure keeps the profile that
/// was there, and neither the secret nor a token reaches the log.
class WechatManager : public LatestInstance<WechatManager> {
 public:
  // The stored profile
  static std::string UserName();
  /// 1 male, 0 female.
  static int UserSex();
  static std::string HeadURL();
  static bool HaveGetUserInfo() { return !HeadURL().empty(); }
  /// None until it has been downloaded.
  static std::shared_ptr<Texture> GetHeadTexture();

  // Messages from the Android side
  void WXSendAppID(std::string appID) { appid = std::move(appID); }
  void WXSendSercret(std::string secret) { sercret = std::move(secret); }
  void WXLogSuccess(std::string code) { StartRoutine(LogIn(std::move(code))); }
  void WXLogFail(const std::string& /*code*/) {}
  void WXShareResult(const std::string& code);
  void SetWXRoomID(const std::string& roomID);

  /// Downloads the profile's picture.
  void ToLogSuccess();

  void Start() override;

 private:
  Routine LogIn(std::string code);

  std::string appid, sercret;
  std::shared_ptr<Texture> headTexture;
};

/// Sharing to WeChat; `scene` is the share target as WeChat numbers it. The Android side shares nothing but text.
class WechatPayUnity {
 public:
  static void WXShareText(const std::string& text, int scene);
  static void WXShareWeb(const std::string& /*webTitle*/, const std::string& /*webDescription*/,
                         const std::string& /*webURL*/, int /*scene*/) {}
  static void WXShare(const std::string& /*imageUrl*/, int /*scene*/) {}
  static void WXLog() {}
};

}  // namespace carbox
