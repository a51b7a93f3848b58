#include "server/permissions.h"

#include "engine/net/peer_text.h"
#include "engine/net/protocol.h"

namespace carbox::server {
namespace {

using net::Value;

enum Writer : unsigned {
  kCreator = 1,  ///< in the options of a new room
  kMember = 2,
  kFirstMember = 4,  ///< any member, while the key is missing
  kSelf = 8,
  kSelfClearing = 16,  ///< the player itself, but only to false, empty or nothing
  kMaster = 32,
  kOperator = 64,
};

struct Rule {
  std::string_view key;
  Value type;  ///< the empty value of the key's type
  unsigned writers;
};

const Value kFlag = false, kWhole = int32_t{0}, kReal = 0.f, kText = std::string(), kTime = net::UtcTime();

// A key that is not listed cannot be written at all, which also bounds what a room holds.
const Rule kRoomRules[] = {
    {"RoomID", kText, kCreator},
    {"Mode", kText, kCreator},
    {"Map", kText, kCreator},
    {"C0", kText, kCreator},
    {"RoomName", kText, kCreator | kMember},
    {"MasterName", kText, kCreator | kMaster},
    {"Begin", kFlag, kMaster},
    {"GameOver", kTime, kFirstMember},
    {"Duobao_ing", kFlag, kOperator},
    {"Duobao_ActCD", kReal, kOperator},
    {"Duobao_ReadyTime", kWhole, kOperator},
    {"Duobao_InGame", kFlag, kOperator},
    {"Duobao_TakeTime", kWhole, kOperator},
    {"Duobao_StartCD", kFlag, kOperator},
    {"Duobao_EndCD", kWhole, kOperator},
};
const Rule kPlayerRules[] = {
    {"Ready", kFlag, kSelf},
    {"Focus", kFlag, kSelf},
    {"ForceExit", kFlag, kSelfClearing | kMaster},
    {"Kickout", kFlag, kSelfClearing | kOperator},
    {"JoinDuobao", kFlag, kSelf | kOperator},
    {"Duobao_InGame", kFlag, kSelfClearing | kOperator},
    {"Duobao_OwnDes", kFlag, kSelfClearing | kMaster | kOperator},
    {"Duobao_died", kFlag, kSelfClearing | kOperator},
    {"Duobao_Reward", kText, kSelfClearing | kOperator},
};

bool Allows(std::span<const Rule> rules, unsigned roles, std::string_view key, const Value& value) {
  const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& each) { return each.key == key; });
  if (rule == rules.end()) return false;
  const bool deletes = std::holds_alternative<std::monostate>(value);
  if (!deletes && value.index() != rule->type.index()) return false;
  // A text that the game would never send is refused rather than mended, so that what the writer sees is what is kept.
  if (const auto* text = std::get_if<std::string>(&value);
      text && (text->size() > net::kLongestName || *text != net::CleanText(*text, net::kMostNameCharacters)))
    return false;
  if (roles & kSelf && (deletes || value == rule->type)) roles |= kSelfClearing;
  return rule->writers & roles;
}

unsigned RolesOf(const Standing& writer) {
  return kMember | (writer.self * kSelf) | (writer.master * kMaster) | (writer.isOperator * kOperator);
}

}  // namespace

bool MayCreateWith(std::string_view key, const Value& value) { return Allows(kRoomRules, kCreator, key, value); }

bool MayWriteRoom(const Standing& writer, const net::Room& room, std::string_view key, const Value& value) {
  return Allows(kRoomRules, RolesOf(writer) | (!room.properties.Has(key) * kFirstMember), key, value);
}

bool MayWritePlayer(const Standing& writer, std::string_view key, const Value& value) {
  return Allows(kPlayerRules, RolesOf(writer), key, value);
}

bool MayInstantiate(const Standing& creator, std::string_view prefab) {
  return prefab.size() <= net::kLongestName && (prefab != "Duobao_Des" || creator.isOperator);
}

}  // namespace carbox::server
