/*
 * Passes the game's channel calls on to the anti-addiction SDK and the consent pop-up.
 */
#include "services/root/kv_channel_manager.h"

#include "adnetworks/compliance/hykb_anti_manager.h"
#include "services/privacy/privacy_pop_up.h"
#include "services/root/sdk_manager.h"

namespace carbox {

void KVChannelManager::Login() {
  // Without an SDK root there is no parent object, and the login is skipped.
  if (SDKManager* root = SDKManager::Instance()) HykbAntiManager::CreateSDK(root->Object());
}

void KVChannelManager::Certification() { Privacy(); }

void KVChannelManager::Privacy() { PrivacyPopUp::Show(); }

void KVChannelManager::CertificationOneTime() {
  if (!std::exchange(haveCertification, true)) Certification();
}

}  // namespace carbox
