// Short forms of the attacks on the room server; `carbox-stress abuse` plays them at full length.
#include <gmock/gmock.h>

#include "stress/abuse.h"

namespace carbox::stress {
namespace {

void ExpectHolds(const std::string& attack, const std::map<std::string, std::string>& sizes) {
  const AbuseReport report = Abuse(attack, sizes);
  EXPECT_THAT(report.findings, testing::IsEmpty()) << testing::PrintToString(report.seen);
}

TEST(ServerAttacks, ALateJoinerGetsARoomFullOfObjectsAndItsMembersAgreeOnThem) {
  ExpectHolds("snapshot", {{"attackers", "12"}, {"settle", "2"}});
}

TEST(ServerAttacks, TheServersMemoryStaysBoundedUnderARoomFullOfObjectsAndComesBack) {
  ExpectHolds("memory", {{"attackers", "12"}, {"settle", "2"}, {"after-wait", "3"}});
}

TEST(ServerAttacks, LobbyListenersHearOfRenamedRoomsAtABoundedCostAndNewcomersAreGreeted) {
  ExpectHolds("lobby", {{"listeners", "40"}, {"seconds", "5"}});
}

TEST(ServerAttacks, StreamingAsFastAsAllowedCostsOtherRoomsNoneOfTheirStates) {
  // Their delay is a speed, which `carbox-stress abuse streams` measures on its own: here any bound is the machine's.
  ExpectHolds("streams", {{"players", "96"}, {"abusers", "64"}, {"seconds", "3"}, {"extra-ms", "1e9"}});
}

TEST(ServerAttacks, OneAddressCannotTakeEveryPlace) { ExpectHolds("places", {}); }

}  // namespace
}  // namespace carbox::stress
