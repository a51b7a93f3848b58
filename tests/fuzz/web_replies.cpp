// Replies of web services, whatever a server (or a hotel's log-in page) sends back: the publisher's record, its
// tunable parameters, the store's lookup and the holiday calendar. The first byte says which service answers.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "fuzz_input.h"
#include "services/analytics/kv_analyst.h"
#include "services/analytics/kv_online_config.h"
#include "services/record/interface_manager.h"

using namespace carbox;

namespace {

struct Services {
  Services() {
    Log::Redirect([](Log::Level, std::string_view) {});
    manager = GameObject::Create("InterfaceManager").Add<InterfaceManager>();
  }
  World world;
  Ref<InterfaceManager> manager;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Services services;
  fuzz::FuzzInput input(data, size);
  const uint8_t service = input.Byte();
  const std::string reply(input.Rest());
  switch (service % 4) {
    case 0: {  // the record: one with an error, or an unreadable one, gives way to the last good one
      services.manager->SetInterface(reply);
      FUZZ_CHECK(services.manager->KvInterface().errMsg.empty());
      break;
    }
    case 1: {  // the parameters, which the rules read as numbers, flags and texts
      auto parameters = KVOnlineConfig::ParseParameters(reply);
      KVOnlineConfig::GetConfigParams() = parameters.value_or(KVOnlineConfig::Parameters());
      for (const auto& [key, value] : KVOnlineConfig::GetConfigParams()) {
        KVAnalyst::GetIntValue(key, 1);
        KVAnalyst::GetFloatValue(key, 1);
        KVAnalyst::GetBolValue(key, true);
      }
      FUZZ_CHECK(PlayerEnergyDataManager::PlayerEnergyAddCD() > 0);
      PlayerEnergyDataManager::SetPlayerEnergy(0);
      PlayerEnergyDataManager::SetNextAddTime(0);
      PlayerEnergyDataManager::CheckEnergyAdd();
      const int energy = PlayerEnergyDataManager::PlayerEnergy();
      FUZZ_CHECK(energy >= 0 || energy == PlayerEnergyDataManager::PlayerEnergyMax());
      PlayerEnergyDataManager::NextAddTimeShow();
      break;
    }
    case 2: InterfaceManager::StoreHasThisVersion(reply); break;
    default: ParseInt(reply); break;  // the holiday calendar answers with a number
  }
  return 0;
}
