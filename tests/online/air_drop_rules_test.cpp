/*
 * Checks online rules that need no connection: what an air drop pays, how its settlement text is
 * read, where it lands, how its clocks read, and how another player's car is copied. The car's
 * path is tested in stages: CarStreamState packs and unpacks a message, SmoothToward moves the
 * copy toward the last report, and Exchange puts received values on a real car. Random is given
 * fixed seeds, so the drawn cases repeat.
 */
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "online/freeroam/car_network_sync.h"
#include "online/freeroam/duobao_screens.h"
#include "online/freeroam/free_mode_car_duobao.h"
#include "online/freeroam/free_mode_server.h"
#include "online/freeroam/free_mode_server_duobao.h"
#include "support/test_track.h"

namespace carbox {
namespace {

TEST(AirDropRules, TheWinnerGetsMoreForEachRivalUpToFifteenKeys) {
  // The text is kind, count and money. The count is 5 plus 2 for each rival up to 15, while the
  // money grows by 1000 without that cap: six rivals would make 17 keys, but pay 15 and 16000.
  const std::pair<int, const char*> cases[] = {{0, "1,5,10000"}, {1, "1,7,11000"}, {5, "1,15,15000"}, {6, "1,15,16000"}};
  for (const auto& [rivals, text] : cases) EXPECT_EQ(WinnerReward(rivals), text) << rivals;
  EXPECT_EQ(ParticipantReward(), "2,2,5000");
}

TEST(AirDropRules, OnlyAWellFormedSettlementPays) {
  const auto prize = ParsePrize("1,7,11000");
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->kind, 1);
  EXPECT_EQ(prize->count, 7);
  EXPECT_EQ(prize->money, 11000);
  EXPECT_EQ(ParsePrize("2,2,5000")->kind, 2);
  // Refused are too few or too many fields, a kind of 3, a negative count, letters, an outsized
  // sum, and characters left over after a number.
  for (const char* bad : {"", "1,2", "1,2,3,4", "3,1,1", "1,-1,5", "1,x,5", "2,2,99999999", "1, 2,3x", ",,"})
    EXPECT_FALSE(ParsePrize(bad)) << bad;
}

TEST(AirDropRules, TheLastDropPointIsNeverChosen) {
  Random random(7);
  EXPECT_EQ(DropPointIndex(1, random), 0);
  // With n points the index runs from 0 to n - 2, so two points leave only 0. A single point also
  // gives 0, as there is no other.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(DropPointIndex(2, random), 0);
  std::set<int> chosen;
  for (int i = 0; i < 500; ++i) chosen.insert(DropPointIndex(5, random));
  EXPECT_EQ(chosen, (std::set<int>{0, 1, 2, 3}));
}

TEST(AirDropRules, ClocksShowMinutesAndSecondsOfTwoDigitsAtLeast) {
  EXPECT_EQ(DuobaoClock(75), "01:15");
  EXPECT_EQ(DuobaoClock(6000), "100:00");
  // Seconds are cut, not rounded: 59.9 shows as 59.
  EXPECT_EQ(NextEventText(59.9f), "距离下一次活动还有00分59秒");
}

TEST(AirDropRules, TheOperatorTypesWholeNumbers) {
  EXPECT_EQ(ParseOperatorNumber(" 5 "), 5);
  EXPECT_EQ(ParseOperatorNumber("-3"), -3);
  for (const char* bad : {"", "abc", "5s", "1.5"}) EXPECT_FALSE(ParseOperatorNumber(bad)) << bad;
}

TEST(RemoteCars, GlideTowardWhereTheyAreHeadingAndJumpFromFifteenMetresOff) {
  const RemotePose here{kZero, kIdentity};
  // The report is 0.1 s old, so the goal moves on by 10 * 0.1 = 1 m in Z. One step of 0.02 s then
  // covers a tenth of the way.
  const RemotePose glide = SmoothToward(here, {14.9f, 0, 0}, kIdentity, {0, 0, 10}, 0.1f, 0.02f);
  EXPECT_NEAR(glide.position.x, 14.9f * 0.1f, 1e-3f);
  EXPECT_NEAR(glide.position.z, 1 * 0.1f, 1e-3f) << "moved on by its velocity for the time since it came";
  const RemotePose jump = SmoothToward(here, {15, 0, 0}, Euler(0, 90, 0), {0, 0, 10}, 0.1f, 0.02f);
  // A jump lands on the reported position itself, without the metre added for the velocity.
  EXPECT_EQ(jump.position, Vec3(15, 0, 0));
  // A quaternion and its negative are the same rotation, so the sign of the product is ignored.
  EXPECT_NEAR(std::abs(glm::dot(jump.rotation, Euler(0, 90, 0))), 1, 1e-5f);
}

TEST(RemoteCars, AStreamCarriesFiftyValuesAndTheWheelsAndStopsAtTheFirstWrongOne) {
  CarStreamState writer;
  net::Stream out;
  writer.Pass(out);
  Vec3 position{1, 2, 3}, velocity;
  Quat rotation = kIdentity;
  out(position, rotation, velocity);
  // The state alone takes 47 values, and position, rotation and velocity add one each. Four wheels
  // add four to the 47, hence 51 below.
  EXPECT_EQ(out.Values().size(), 50u) << "a car without wheels";

  CarStreamState fourWheels;
  fourWheels.cambers.assign(4, 1.5f);
  fourWheels.gasInput = 0.75f;
  net::Stream wide;
  fourWheels.Pass(wide);
  EXPECT_EQ(wide.Values().size(), 51u);

  CarStreamState twoWheels;  // another count of wheels: the rest of the message is dropped
  twoWheels.cambers.assign(2, 0);
  net::Stream in(wide.Values());
  // The two cambers it has room for are filled, then the third wheel's value meets the field that
  // follows them and Pass stops.
  EXPECT_FALSE(twoWheels.Pass(in));
  EXPECT_EQ(twoWheels.gasInput, 0.75f) << "what came before is kept";
  EXPECT_EQ(twoWheels.cambers, std::vector<float>(2, 1.5f));
}

}  // namespace
}  // namespace carbox

namespace carbox {
namespace {

/// An owner drives a curve at 54 km/h and reports ten times a second; each report is 100 ms late and one in twenty is
/// lost. The copy must follow without jumps.
TEST(RemoteCars, FollowALossyLateLinkWithoutJumps) {
  constexpr float kStep = 0.02f, kReport = 0.1f, kDelay = 0.1f, kLoss = 0.05f, kSpeed = 15;
  // The angle is the distance driven divided by the radius, and `velocity` below is the derivative
  // of this position.
  const auto truth = [](float t) {  // a circle of 60 m
    const float angle = kSpeed * t / 60;
    return RemotePose{{60 * std::sin(angle), 0, 60 - 60 * std::cos(angle)}, Euler(0, glm::degrees(angle), 0)};
  };
  const auto velocity = [](float t) {
    const float angle = kSpeed * t / 60;
    return Vec3(kSpeed * std::cos(angle), 0, kSpeed * std::sin(angle));
  };

  Random random(11);
  struct Report {
    float arrives, sent;
  };
  std::vector<Report> inFlight;
  RemotePose copy = truth(0), received = truth(0);
  Vec3 receivedVelocity = velocity(0);
  float receivedAt = 0, worstStep = 0, worstError = 0, nextReport = 0;
  int lost = 0;
  for (float now = 0; now < 30; now += kStep) {
    if (now >= nextReport) {
      nextReport += kReport;
      if (random.Chance(kLoss))
        ++lost;
      else
        inFlight.push_back({now + kDelay, now});
    }
    // Reports are queued in the order sent with equal delays, so when several are due the newest
    // is applied last.
    for (auto report = inFlight.begin(); report != inFlight.end();) {
      if (report->arrives > now) {
        ++report;
        continue;
      }
      received = truth(report->sent);
      receivedVelocity = velocity(report->sent);
      // The age counts from arrival, not from sending, so the 0.1 s on the link is never made up
      // and leaves the copy about 1.5 m further back.
      receivedAt = now;
      report = inFlight.erase(report);
    }
    const RemotePose next = SmoothToward(copy, received.position, received.rotation, receivedVelocity, now - receivedAt, kStep);
    if (now > 1) {
      worstStep = std::max(worstStep, Distance(next.position, copy.position));
      worstError = std::max(worstError, Distance(next.position, truth(now).position));
    }
    copy = next;
  }
  EXPECT_GT(lost, 0);
  // The car moves 15 * 0.02 = 0.3 m a step, so the copy may move 0.45 m.
  EXPECT_LT(worstStep, 1.5f * kSpeed * kStep) << "no step is much longer than the car's own";
  EXPECT_LT(worstError, 5) << "m behind the car itself: the glide trails by a third of a second";
}

}  // namespace
}  // namespace carbox

namespace carbox {
namespace {

/// Another player's client can send any finite number. The copy of its car must stay a car.
TEST(RemoteCars, TakeWhatAnotherPlayerSendsOnlyWithinWhatACarCanHave) {
  World world;
  TestTrack track(world);
  VehicleController& car = track.Spawn(0);
  CarStreamState sent;
  // Sized to the car's own wheels, so that the cambers have a wheel each to go to.
  sent.cambers.assign(car.allWheelColliders.size(), -1e30f);
  sent.gasInput = sent.boostInput = 3e38f;
  sent.steerInput = -1e9f;
  sent.gear = 1'000'000;
  sent.totalGears = -4;
  sent.direction = 0;
  sent.maxEngineRPM = sent.minEngineRPM = sent.engineInertia = sent.clutchInertia = 0;
  sent.engineTorque = sent.brakeTorque = 3e38f;
  sent.highspeedsteerAngleAtspeed = 0;
  sent.maxspeed = 3e38f;
  sent.indicatorsOn = -7;
  sent._wheelTypeChoise = 99;
  sent.Exchange(car, car.allWheelColliders, true);
  for (int second = 0; second < 3; ++second) {
    // Applied again before each second, as a stream of reports would do, so the car cannot recover
    // between them.
    sent.Exchange(car, car.allWheelColliders, true);
    track.Run(1);
  }

  const Vec3 place = car.Object().Position(), velocity = car.Body().Velocity();
  // One infinite or NaN term makes the whole sum so, which lets a single check cover all six.
  EXPECT_TRUE(std::isfinite(place.x + place.y + place.z + velocity.x + velocity.y + velocity.z))
      << place.x << " " << velocity.x;
  EXPECT_TRUE(std::isfinite(car.EngineRpm()) && car.EngineRpm() >= 0) << car.EngineRpm();
  EXPECT_GE(car.gearbox.totalGears, 1);
  EXPECT_LT(car.drivetrain.currentGear, car.gearbox.totalGears);
  EXPECT_LT(Length(velocity), 120) << "m/s";

  Vec3 farAway{1e30f, -1e30f, 0}, tooFast{0, 0, 1e30f};
  // Both arguments are changed in place. The square of 1e30 overflows a float, so scaling by a
  // plainly computed length would give zero and not 300.
  BoundMotion(farAway, tooFast);
  EXPECT_LE(std::abs(farAway.x), 1e5f);
  EXPECT_NEAR(Length(tooFast), 300, 1);
}

}  // namespace
}  // namespace carbox
