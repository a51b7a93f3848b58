/*
 * Pins down the conventions that other code builds on: handedness and order of rotations, the
 * range of angles read back, clamping, casts at the limits of a type, random ranges and colour
 * conversion. Rotations are judged by where they take a vector, since different angles can
 * describe the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace carbox {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
  ExpectNear(Euler(0, 90, 0) * kForward, kRight);
  ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
  ExpectNear(Euler(0, 0, 90) * kRight, kUp);
  ExpectNear(Euler(90, 90, 90) * kRight, kRight);  // right, up, forward, right
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

// A pitch of 120 folds to 180 - 120 = 60 with yaw and roll turned by 180. Straight down, yaw and
// roll share an axis, so only their difference survives: 50 - 20 = 30. Straight up it is their
// sum, 70.
TEST(Rotation, EulerAnglesReadBackPositiveWithPitchFolded) {
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, 0}, {0, 0, 0}},        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
      {{120, 0, 0}, {60, 180, 180}}, {{0, 360, 720}, {0, 0, 0}},   {{90, 50, 20}, {90, 30, 0}},
      {{-90, 50, 20}, {270, 70, 0}},
  };
  for (const auto& [set, read] : cases) ExpectNear(EulerAngles(Euler(set)), read);
}

TEST(Rotation, DegenerateDirectionsStillGiveARotation) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(LookRotation(kZero), kIdentity);
  // Looking along the up direction leaves no sideways axis to derive, so a substitute is needed.
  ExpectNear(LookRotation(kUp) * kForward, kUp);
  ExpectNear(LookRotation({1, 0, 0}) * kUp, kUp);
  // Opposite directions fit countless half turns, so only the end result is checked, not the axis.
  ExpectNear(FromToRotation(kRight, -kRight) * kRight, -kRight);
}

TEST(Scalar, LerpClampsAndAnglesTakeTheShortWay) {
  EXPECT_EQ(Lerp(2.f, 4.f, 7.f), 4);
  EXPECT_EQ(Lerp(2.f, 4.f, -1.f), 2);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(DeltaAngle(10, 350), -20);
}

// A plain C++ cast is undefined for NaN and for values outside the target type. Inside the range
// the cast cuts toward zero, so 2147483646.9 gives the largest int less one and -59.9 gives -59.
TEST(Scalar, ASaturatingCastKeepsToTheRangeOfItsType) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  const std::pair<double, int> toInt[] = {{1e30, kMost},        {-1e30, kLeast},           {kNaN, 0},
                                          {-kInfinity, kLeast}, {2147483646.9, kMost - 1}, {-59.9, -59},
                                          {899.9, 899}};
  for (const auto& [value, expected] : toInt) EXPECT_EQ(SaturatingCast<int>(value), expected) << value;
  // The largest int64_t has no exact double; it rounds up to 2^63, so a careless comparison at the
  // top goes wrong.
  EXPECT_EQ(SaturatingCast<int64_t>(1e19), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaturatingCast<int64_t>(-0x1p63), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(SaturatingCast<int64_t>(0x1p62), int64_t{1} << 62);
  EXPECT_EQ(SaturatingCast<uint8_t>(-3), 0);
  EXPECT_EQ(SaturatingCast<uint8_t>(300), 255);
}

TEST(Random, AWholeRangeExcludesItsTop) {
  // The fixed seed makes the 200 draws repeatable.
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Color, SurvivesHexAndHsv) {
  // The grey 333333 has no hue of its own and must still come back exactly.
  for (const char* hex : {"FF8800", "0A40C8", "7F007F", "333333"}) {
    const auto [hue, saturation, value] = Color::Parse(hex)->ToHsv();
    EXPECT_EQ(Color::FromHsv(hue, saturation, value).ToHex(), hex);
  }
  // The last one has the right length, but its sign, which many number parsers accept, is no hex
  // digit.
  for (const char* bad : {"", "#12345", "#GG0000", "#-12345"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace carbox
