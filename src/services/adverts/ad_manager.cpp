/*
 * Chooses among advert networks and forwards banner, interstitial and rewarded-video requests to
 * the chosen one. The networks are built when the interface record arrives, which also sets the
 * first targets; later calls choose again through `picker` or from the reward sources that are
 * ready. Targets are plain pointers into slots that own the networks, so none may be used after
 * its slot is refilled. Close events end in two handlers, which tell KVADManager first and then
 * the subscribers.
 */
#include "services/adverts/ad_manager.h"

#include "adnetworks/gdt/gdt_unity_manager.h"
#include "adnetworks/networks/ad_kestrove_implemention.h"
#include "adnetworks/networks/ad_unity_implemention.h"
#include "adnetworks/networks/kestrove_ads.h"
#include "adnetworks/networks/silent_implementions.h"
#include "adnetworks/pangle/adbu_implementions.h"
#include "adnetworks/pangle/adbu_manager_unity.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/adverts/ad_dummy_implemention.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/record/interface_manager.h"

namespace carbox {
namespace {

constexpr float kDefaultOverAdGap = 60;  ///< s

bool IsLoaded(AdInterface* network) { return network && network->IsInterstitialLoaded(); }
const char* NameOf(const AdInterface* network) { return network ? network->Name() : "null"; }

}  // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Start() {
  Log::Info("AdManager start");
  if (auto* loader = InterfaceManager::Instance()) {
    loader->onInterfaceFinish.Subscribe(*this, &AdManager::HandleonInterfaceFinish);
  }
}

void AdManager::OnDisable() {
  if (auto* loader = InterfaceManager::Instance()) loader->onInterfaceFinish.Unsubscribe(*this);
}

void AdManager::Update() {
  picker.Advance(Time::Delta());
  overFullScreenTime += Time::RealDelta();
}

// ---- Set-up

void AdManager::HandleonInterfaceFinish(const KestroveInterface& announced) {
  record = announced;
  // Status 0 is review mode: one dummy takes all three targets and BuildNetworks is not run, so
  // after a first record the slots of Network() are still empty.
  if (record->market_reviwed_status == 0) {
    targetAdBanner = targetAdInterstitial = targetAdEncouragedInterstitial =
        &AddNetwork<AdDummyImplemention>(reviewDummy);
    return;
  }
  Log::Info("AdManager init ad");
  BuildNetworks();
  ChooseFirstTargets();
  Log::Info("_targetAdBanner = {}", NameOf(targetAdBanner));
  Log::Info("_targetAdInterstitial = {}", NameOf(targetAdInterstitial));
}

// Refilling a slot destroys the network it held, so targets that pointed there must be set anew.
// The handlers are subscribed before the caller runs Init, so a close raised during Init is heard
// too.
template <class T>
T& AdManager::AddNetwork(std::unique_ptr<AdInterface>& slot) {
  slot = std::make_unique<T>();
  slot->onInterstitialClosed.Subscribe(*this, &AdManager::HandleonInterstitialClosed);
  slot->onInterstitialNotFinishClosed.Subscribe(*this, &AdManager::HandleonInterstitialNotFinishClosed);
  return static_cast<T&>(*slot);
}

void AdManager::BuildNetworks() {
  const KestroveInterface& r = *record;
  const bool overseas = ServiceConfig::IsOverSea();
  // GDT is built only at home and FaceBook only overseas, so code that looks up a network must
  // allow for an empty slot.
  if (!overseas) {
    AddNetwork<AdGDTImplemention>(adGDTImp).Init(r.tencent_app_key, r.ctrl_tencent_banner_id, r.ctrl_tencent_pop_id);
  }
  AddNetwork<AdMobImplemention>(Network(ADType::Admob));

  AddNetwork<AdBUImplemention>(Network(ADType::BuImp)).Init(r.ctrl_bu_appid, r.ctrl_bu_banner_id, r.ctrl_bu_pop_id);
  AddNetwork<AdBUSpashImplemention>(Network(ADType::BuSpash)).Init(r.ctrl_bu_splash_id);
  AddNetwork<AdBUVideoImplemention>(Network(ADType::BuVideo)).Init(r.ctrl_bu_videoad_id);
  AddNetwork<AdBURewardImplemention>(adBUReward).Init(r.ctrl_bu_rewardad_id);
  // These events belong to the class and outlast a refilled slot. Without unsubscribing first, a
  // second record would leave two subscriptions and each close could be handled twice.
  ADBUManagerUnity::onInterstitialClosed.Unsubscribe(*this);
  ADBUManagerUnity::onInterstitialNotFinishClosed.Unsubscribe(*this);
  ADBUManagerUnity::onInterstitialClosed.Subscribe(*this, &AdManager::HandleonInterstitialClosed);
  ADBUManagerUnity::onInterstitialNotFinishClosed.Subscribe(*this, &AdManager::HandleonInterstitialNotFinishClosed);

  if (overseas) AddNetwork<FaceBookImplemention>(Network(ADType::FaceBook));
  AddNetwork<AdUnityImplemention>(Network(ADType::Unity)).Init(r.unityad_code);
  AddNetwork<AdVungleImplemention>(Network(ADType::Vungle)).Init(r.vungle_code);
  AddNetwork<AdKestroveImplemention>(Network(ADType::Left))
      .Init(r.ctrl_left_banner_id, r.ctrl_left_pop_id, r.ctrl_fixed_pop_id);
  // The fallback of ChooseFirstTargets, which needs this slot filled before it runs.
  AddNetwork<AdDummyImplemention>(Network(ADType::Dummy));
}

void AdManager::ChooseFirstTargets() {
  // A network that this build lacks is passed over.
  const auto firstOn = [this](std::initializer_list<std::pair<int, ADType>> switches) -> AdInterface* {
    for (const auto& [value, type] : switches) {
      if (value == 1 && Network(type)) return Network(type).get();
    }
    return nullptr;
  };
  const KestroveInterface& r = *record;
  // The order is the priority: with Admob's switch at 0 and those of BuImp and FaceBook at 1,
  // BuImp gets the banner. With no match the target is null and SetShowBanner does nothing.
  targetAdBanner = firstOn({{r.ctrl_admob_banner_switch, ADType::Admob},
                            {r.ctrl_bu_banner_switch, ADType::BuImp},
                            {r.ctrl_fb_banner_switch, ADType::FaceBook},
                            {r.ctrl_banner_switch, ADType::Dummy}});
  targetAdInterstitial = firstOn({{r.ctrl_admob_pop_switch, ADType::Admob},
                                  {r.ctrl_unityad_pop_switch, ADType::Unity},
                                  {r.ctrl_bu_pop_switch, ADType::BuImp},
                                  {r.ctrl_bu_splash_switch, ADType::BuSpash},
                                  {r.ctrl_bu_videoad_switch, ADType::BuVideo},
                                  {r.ctrl_fb_pop_switch, ADType::FaceBook}});
  // A `ctrl_pop_switch` other than 1 overrules the list, even when a network in it is switched on.
  if (!targetAdInterstitial || r.ctrl_pop_switch != 1) targetAdInterstitial = Network(ADType::Dummy).get();
}

// ---- Banners, interstitials and the splash

void AdManager::SetShowBanner(bool value) {
  if (targetAdBanner) targetAdBanner->SetShowBanner(value);
}

void AdManager::SetInterstitialSafe(bool safe) {
  // Before a record the Dummy slot is empty as well, so the target becomes null and
  // SetShowInterstitial returns early. The same happens when the picked type has no network.
  targetAdInterstitial = Network(record ? picker.Pick(*record, ServiceConfig::IsOverSea(), safe) : ADType::Dummy).get();
}

void AdManager::SetShowInterstitial(bool value) {
  if (!targetAdInterstitial) return;
  targetAdInterstitial->SetShowInterstitial(value);
  // Counts requests rather than adverts seen: the dummy is counted too.
  KVAnalyst::EventAddTime("ShowInterstitialAD");
}

bool AdManager::IsInterstitialLoaded() const { return IsLoaded(targetAdInterstitial); }

void AdManager::ShowUnsafeInterstitial() {
  AdManager* mediation = Instance();
  if (!mediation) return;
  Log::Info("#########FullScreenShowTypeNormal");  // interstitials never come from the GDT manager
  // Must come before the request, which goes to whichever target was chosen last.
  mediation->SetInterstitialSafe(false);
  mediation->SetShowInterstitial(true);
  Log::Info("ShowAD");
}

void AdManager::ShowOverAD() {
  if (AdManager* mediation = Instance()) mediation->ShowOverFullScreen();
}

void AdManager::ShowOverFullScreen() {
  // The gap must be exceeded: at the default, 60 s exactly is too soon and 60.1 s is enough.
  if (overFullScreenTime <= KVAnalyst::GetFloatValue("OverFullScreenTimes", kDefaultOverAdGap)) return;
  KVADManager::ShowInterstitialAD();
  overFullScreenTime = 0;
}

// Zero starts the wait afresh, so the next ShowOverAD is held back for the whole gap rather than
// let through.
void AdManager::CleanADCD() {
  if (AdManager* mediation = Instance()) mediation->overFullScreenTime = 0;
}

void AdManager::ShowSplashInterstitial() {
  const auto& splash = Network(ADType::BuSpash);
  // The slot is tested first because a filled one implies a record, without which `record` must
  // not be read.
  if (splash && record->loading_bu_pop_switch == 1) splash->SetShowInterstitial(false);
}

bool AdManager::IsSplashInterstitialLoaded() const {
  return IsLoaded(networks[static_cast<size_t>(ADType::FaceBook)].get()) && record->loading_fb_pop_switch == 1;
}

void AdManager::ShowButtonInterstitial(const std::string& positionTag) {
  auto* own = static_cast<AdKestroveImplemention*>(Network(ADType::Left).get());
  AdInterface* videos = Network(ADType::Unity).get();
  // Tries the Left network, then Unity, then whatever the picker gives. Before a record both slots
  // are empty, so the last branch is taken without reading `record`.
  if (own && record->button_left_pop_switch == 1 && KestroveAdsUnity::isInterstitialButtonReady()) {
    own->ShowInterstitialButton(positionTag);
  } else if (IsLoaded(videos) && record->button_unityad_pop_switch == 1) {
    videos->SetShowInterstitial(true);
  } else {
    SetInterstitialSafe(false);
    SetShowInterstitial(true);
  }
}

// ---- Rewarded videos

std::vector<ShowADType> AdManager::ReadyRewardTypeList() {
  std::vector<ShowADType> ready;
  if (record) {
    // Cleared so that Normal is listed only for a network that is loaded now, not for one found by
    // an earlier call. Listing thus also sets the target, BU before Unity.
    targetAdEncouragedInterstitial = nullptr;
    if (record->encouraged_ad_strategy_buad_switch == 1 && IsLoaded(adBUReward.get())) {
      targetAdEncouragedInterstitial = adBUReward.get();
    } else if (record->encouraged_ad_strategy_unityad_switch == 1 && IsLoaded(Network(ADType::Unity).get())) {
      targetAdEncouragedInterstitial = Network(ADType::Unity).get();
    }
    if (targetAdEncouragedInterstitial) ready.push_back(ShowADType::Normal);
  }
  // Needs no record, and comes after Normal, which keeps the order steady for the rotation in
  // CheckRewardADType.
  if (auto* gdt = GDTUnityManager::Instance(); gdt && gdt->RewardIsLoaded()) ready.push_back(ShowADType::GDT);
  return ready;
}

bool AdManager::IsRewardReady() {
  AdManager* mediation = Instance();
  if (mediation && !mediation->ReadyRewardTypeList().empty()) return true;
  // The label tells an empty list from a missing instance.
  KVAnalyst::Event("TouchVideoButton", mediation ? "Null" : "InstanceNull");
  return false;
}

std::optional<ShowADType> AdManager::CheckRewardADType() {
  const std::vector<ShowADType> ready = ReadyRewardTypeList();
  if (ready.empty()) return std::nullopt;
  // Takes turns among the ready sources: with two the index runs 0, 1, 0, and with one it stays 0.
  // If the list has shrunk since, an index of 1 also returns to 0.
  rewardTypeID = rewardTypeID && *rewardTypeID + 1 < ready.size() ? *rewardTypeID + 1 : 0;
  const ShowADType source = ready[*rewardTypeID];
  Log::Info("#########RewardShowType{}", source == ShowADType::GDT ? "GDT" : "Normal");
  return source;
}

void AdManager::SetShowEncouragedInterstitial(bool value) {
  const auto source = CheckRewardADType();
  if (source == ShowADType::GDT) {
    KVAnalyst::Event("TouchVideoButton", "GDT");
    // GDT is listed only when the instance was there a moment ago, so it is not tested again.
    GDTUnityManager::Instance()->ShowRewardVideoAd();
  } else if (source == ShowADType::Normal) {
    KVAnalyst::Event("TouchVideoButton", targetAdEncouragedInterstitial == adBUReward.get() ? "BuAD" : "UnityAD");
    // Normal guarantees a target, set by the check above. It is taken out before the call, so it
    // is already null if the network reports a close at once.
    std::exchange(targetAdEncouragedInterstitial, nullptr)->SetShowInterstitial(value);
  }
}

// Interstitials and rewarded videos both end here, as AddNetwork subscribes to every network
// alike. The log line marks only closes that had a subscriber.
void AdManager::HandleonInterstitialClosed() {
  KVADManager::RewardComplete();
  if (!onInterstitialClosed.HasSubscribers()) return;
  onInterstitialClosed();
  Log::Info("&&&&&&&&&RewardFinish");
}

void AdManager::HandleonInterstitialNotFinishClosed() {
  KVADManager::RewardUnFinishClose();
  if (!onInterstitialNotFinishClosed.HasSubscribers()) return;
  onInterstitialNotFinishClosed();
  Log::Info("&&&&&&&&&RewardUnFinish");
}

}  // namespace carbox
