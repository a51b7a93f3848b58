/*
 * Checks the small helpers by value: time and colour text, eased floats, angle and range
 * arithmetic, launch vectors, hierarchy searches, text files and the spreadsheet converter. The
 * first part uses plain tests because those helpers are pure functions or small value types. The
 * hierarchy and file tests run on WorldTest, which gives them game objects, a data folder and a
 * log to search. Many cases sit on an edge, such as a zero length, an equal range or a rounding
 * carry, where a plain formula would give NaN or a wrong digit.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/devtools/spreadsheet.h"
#include "foundation/devtools/authoring_tools.h"
#include "engine/core/log.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/math/interp_float.h"
#include "foundation/math/math_util.h"
#include "foundation/math/vector_xz.h"
#include "foundation/utility/file_tools.h"
#include "foundation/utility/game_tool.h"
#include "foundation/utility/transform_util.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using namespace MathUtil;

TEST(GameTool, TimesAreCarriedBeforeTheyAreSplit) {
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
           {59.9999f, "01:00.000"}, {65.25f, "01:05.250"}, {0, "00:00.000"}, {-3, "00:00.000"}, {3599.9996f, "60:00.000"}})
    EXPECT_EQ(GameTool::TimeToMCSSS(seconds), text) << seconds;
  // This format drops trailing zeros from the fraction, and the point with them when nothing is
  // left: 65.5 gives 01:05.5 and 600 gives 10:00.
  EXPECT_EQ(GameTool::TimeToStringThrowZero(65.5f), "01:05.5");
  EXPECT_EQ(GameTool::TimeToStringThrowZero(600), "10:00");
  EXPECT_EQ(GameTool::TimeToStringThrowZero(0.5f), "00:00.5");
  EXPECT_EQ(GameTool::TimeToMS(599), "09分59秒");
  // Whole-second formats cut the fraction off: 125.7 is 2 × 60 + 5.7 and shows 5 seconds, not 6.
  EXPECT_EQ(GameTool::TimeToMS(125.7f), "02分05秒");
  EXPECT_EQ(GameTool::TimeToStringHMS(3725.9f), "01:02:05");
  EXPECT_EQ(CNTimeDataManager::SecondToStringHMS(3725), "01时02分05秒");
}

/// Writes decimals with a comma, as many devices do.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(GameTool, ColoursReadBackTheSameWhateverTheNumberFormatAndJunkGivesTheDefault) {
  // The global locale is process-wide, so it is put back before the first expectation, and a
  // failure cannot leave commas behind for later tests. The new locale owns the facet and deletes
  // it.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const Color colour{0.25f, 0.5f, 0.75f, 1};
  const std::string stored = GameTool::ColorToString(colour, '|');
  std::locale::global(before);
  EXPECT_EQ(stored, "0.25|0.5|0.75|1");
  EXPECT_EQ(GameTool::StringToColor(stored, kWhite, '|'), colour);

  // A colour is read whole or not at all. Decimal commas, three parts, letters and an empty fourth
  // part each give the default, with no channel kept from the readable parts.
  for (const char* junk : {"", "0,25|0,5|0,75|1", "1|2|3", "a|b|c|d", "0.1|0.2|0.3|"})
    EXPECT_EQ(GameTool::StringToColor(junk, kWhite, '|'), kWhite) << junk;
  // One bad part turns the whole vector to zero, although 1 and 3 could be read.
  EXPECT_EQ(GameTool::StringToVector3("1;x;3", ';'), Vec3(0, 0, 0));
  // A percent sign divides by a hundred.
  EXPECT_FLOAT_EQ(GameTool::SaftyStringToFloat("85%"), 0.85f);
}

TEST(InterpFloat, AnEasedValueLandsExactlyOnItsEnd) {
  // Steps of 1/60 summed in float may fall slightly short of or beyond the duration, so the finish
  // cannot rely on the time matching exactly.
  for (const EInterpType type : {INTERP_TYPE_LINEAR, INTERP_TYPE_EASE_TO, INTERP_TYPE_EASE_FROM, INTERP_TYPE_EASE_BETWEEN})
    for (const float time : {0.1f, 1.f / 3, 0.7f, 2.f}) {
      InterpFloat value(0.3f);
      value.InterpTo(0.7f, time, type);
      // The longest duration, 2 s, takes about 120 frames. The limit of 200 only stops the loop if
      // the value never finishes.
      for (int frame = 0; frame < 200 && !value.IsDone(); ++frame) value.Advance(1.f / 60);
      EXPECT_TRUE(value.IsDone()) << type << " over " << time << " s stopped at " << value.Get();
      // Compared exactly, because start + (end − start) × 1 can miss the end by a rounding error
      // in float.
      EXPECT_EQ(value.Get(), 0.7f);
    }

  InterpFloat instant;
  // A zero duration completes inside the call, with no Advance needed.
  instant.InterpTo(5, 0);
  EXPECT_EQ(instant.GetRawTime01(), 1);
  EXPECT_EQ(instant.Get(), 5);
  // A value that was never started has no duration, and dividing zero by zero would give NaN.
  EXPECT_TRUE(std::isfinite(InterpFloat().GetSmoothedTime01()));
}

TEST(MathUtil, AnglesEasesAndRangesLandWhereTheyShould) {
  struct Case {
    const char* what;
    float got, expected;
  };
  // Some rows fix conventions that callers depend on. A half turn changes sign when wrapped, so
  // 180 gives −180 and −180 gives 180. The upper bound of IncWrap and DecWrap is exclusive: 4 goes
  // to 0, and 0 goes to 4. SmoothToDegrees takes the short way and does not wrap its result, so
  // from 350 towards 10 it passes 360. An empty input range in ClampScale gives the upper output,
  // 7, instead of dividing by zero.
  for (const Case& c : {
           Case{"WrapDegrees(190)", WrapDegrees(190), -170},
           {"WrapDegrees(-190)", WrapDegrees(-190), 170},
           {"WrapDegrees(180)", WrapDegrees(180), -180},
           {"WrapDegrees(-180)", WrapDegrees(-180), 180},
           {"RotationDir(350, 10)", RotationDir(350, 10), 20},
           {"ClampAngle(-370, -90, 90)", ClampAngle(-370, -90, 90), -10},
           {"ClampAngle(370, 0, 360)", ClampAngle(370, 0, 360), 10},
           {"EaseFrom(0.5)", EaseFrom(0.5f), 0.25f},
           {"EaseTo(0.5)", EaseTo(0.5f), 0.75f},
           {"EaseBetween(0.25)", EaseBetween(0.25f), 0.125f},
           {"EaseBetween(0.5, 1)", EaseBetween(0.5f, 1), 0.5f},
           {"EaseAsType(linear, 1.5)", EaseAsType(INTERP_TYPE_LINEAR, 1.5f), 1},
           {"SmoothTo(0, 1, 10, 0.1)", SmoothTo(0.f, 1.f, 10, 0.1f), 1},
           {"SmoothTo(0, 1, 5, 0.1)", SmoothTo(0.f, 1.f, 5, 0.1f), 0.5002f},
           {"SmoothToDegrees(350, 10, 5, 0.1)", SmoothToDegrees(350, 10, 5, 0.1f), 360.1f},
           {"ClampScale(5, 10, 0, 0, 1)", ClampScale(5, 10, 0, 0, 1), 0.5f},
           {"ClampScale(3, 2, 2, 0, 7)", ClampScale(3, 2, 2, 0, 7), 7},
           {"ClampScaleInt(0.5, 0, 1, 0, 10)", float(ClampScaleInt(0.5f, 0, 1, 0, 10)), 5},
           {"ClampScaleInt(1, 0, 1, 0, 10)", float(ClampScaleInt(1, 0, 1, 0, 10)), 10},
           {"IncWrap(4, 5, 0)", float(IncWrap(4, 5, 0)), 0},
           {"DecWrap(0, 5, 0)", float(DecWrap(0, 5, 0)), 4},
           {"Heading(0, 0, 1)", Heading(Vec3(0, 0, 1)), 90},
           {"Heading(zero)", Heading(Vec3(0, 0, 0)), 0},
           {"Pitch(1, 1, 0)", Pitch(Vec3(1, 1, 0)), 45},
           {"Distance2d", Distance2d({0, 5, 0}, {3, -2, 4}), 5},
       })
    EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;

  InterpFloat value;
  // Without a type the motion is linear: 0.5 s of 2 s is a quarter, and a quarter of 10 is 2.5.
  value.InterpTo(10, 2);
  value.Advance(0.5f);
  EXPECT_EQ(value.Get(), 2.5f);
  value.Advance(5);
  EXPECT_TRUE(value.IsDone());

  const float none[] = {0, 0, 0};
  // An all-zero list still gives a valid index, 0.
  EXPECT_EQ(RandomChoice(none), 0);
  std::vector<int> order = GetRandomSequence(6);
  // The order is random, so it is sorted before the comparison. What must hold is that 0 to 5 each
  // appear once.
  std::sort(order.begin(), order.end());
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(MathUtil, ALaunchReachesItsTargetOrTheNearestItCan) {
  constexpr float kGravity = 9.81f;
  const Vec3 start(0, 0, 0), target(20, 2, 0);
  const Vec3 launch = computeTrajectoryBySpeed(start, target, 20, kGravity);
  EXPECT_NEAR(Length(launch), 20, 0.01f);
  // Replays the flight: the time to cover 20 horizontally at the launch's own horizontal speed,
  // then the height under gravity at that moment, which must be the target's 2.
  const float flight = target.x / launch.x;
  EXPECT_NEAR(launch.y * flight - 0.5f * kGravity * flight * flight, target.y, 0.05f) << "the flatter shot hits";
  // Straight above there is no horizontal distance to divide by, so the full speed goes upwards.
  EXPECT_EQ(computeTrajectoryBySpeed(start, {0, 5, 0}, 20, kGravity), Vec3(0, 20, 0));
  // At speed 5 the longest level range is 25 / 9.81, about 2.5, far short of 500. The usual
  // formula would take the root of a negative number here.
  EXPECT_TRUE(std::isfinite(Length(computeTrajectoryBySpeed(start, {500, 0, 0}, 5, kGravity))));
}

TEST(VectorXZ, IsAGroundPlaneVectorThatRefusesAThirdIndex) {
  VectorXZ v(3, 4);
  EXPECT_EQ(v.magnitude(), 5);
  EXPECT_EQ(v[1], 4);
  EXPECT_THROW(v[2], std::out_of_range);
  // Normalizing a zero vector, or projecting onto one, gives zero instead of dividing by a zero
  // length.
  EXPECT_EQ(VectorXZ().normalized(), VectorXZ());
  EXPECT_EQ(VectorXZ::Project(v, VectorXZ()), VectorXZ());
  EXPECT_EQ(v.ToString(), "(3.0, 4.0)");
}

TEST(MathUtil, DegenerateShapesGiveFiniteAnswers) {
  EXPECT_EQ(Roll(kUp, kForward), 0) << "straight up has no roll";
  EXPECT_NEAR(Roll(kForward, kRight), 90, 0.01f) << "but a level forward does";
  // With both ends equal the segment has no length to divide by, and the answer is that shared
  // point.
  EXPECT_EQ(ClosestPointOnLineSegment({5, 5, 5}, {1, 2, 3}, {1, 2, 3}), Vec3(1, 2, 3));
}

class TextFiles : public WorldTest {};

using Hierarchy = TextFiles;

TEST_F(Hierarchy, SearchesGoDepthFirstAndFindChildPrefersTheLastMatch) {
  // The tree is Root with children N and Box; N holds Leaf, and Box holds a second N. The name
  // appears at two depths, so the result shows which order a search took.
  GameObject& root = GameObject::Create("Root");
  GameObject& first = root.AddChild("N");
  GameObject& second = root.AddChild("Box");
  GameObject& inner = second.AddChild("N");
  GameObject& leaf = first.AddChild("Leaf");

  EXPECT_EQ(ObjectExtension::FindChild(&root, "N"), &inner) << "inside the last child before the first child";
  EXPECT_EQ(ObjectExtension::FindChild(&root, ""), nullptr);
  // This search takes a parent before its children and earlier children first. It also tests the
  // starting object, as the next line shows.
  EXPECT_EQ(TransformUtil::FindTransformRecursive(root, "N"), &first);
  EXPECT_EQ(TransformUtil::FindTransformRecursive(root, "Root"), &root);
  std::vector<GameObject*> all;
  TransformUtil::FindTransformsRecursive(root, "N", all);
  EXPECT_THAT(all, testing::ElementsAre(&first, &inner));
  // The starting object is left out, and each parent comes directly before its own descendants.
  EXPECT_THAT(TransformExtension::GetChildsRecursive(root), testing::ElementsAre(&first, &leaf, &second, &inner));
  EXPECT_TRUE(TransformExtension::GetChildsRecursive(leaf).empty());
  EXPECT_EQ(TransformUtil::GetObjectPath(leaf), "Root/N/Leaf");
  // A child that already has the name is returned, and no second Box is made.
  EXPECT_EQ(&TransformUtil::CreateChild(root, "Box"), &second);

  TransformUtil::RemoveAllChildren(root);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(TextFiles, GoUnderTheDataFolderWithTheirFoldersAndAFailureIsReported) {
  // The missing folders are created on the way, and .txt is added to the name. The append must
  // keep the first line.
  ASSERT_TRUE(TxtWriteAndRead::WriteText("logs/room", "chat", "你好\n"));
  ASSERT_TRUE(TxtWriteAndRead::AppendText("logs/room", "chat", "再见\n"));
  std::ifstream file(folder.Path() + "/logs/room/chat.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "你好\n再见\n");

  // A plain file occupies the name, so no folder can be made there and the write has to return
  // false.
  std::ofstream(folder.Path() + "/blocked") << "a file where a folder should be";
  EXPECT_FALSE(TxtWriteAndRead::WriteText("blocked", "chat", "lost"));
  EXPECT_TRUE(log.Contains("blocked"));
}

TEST_F(TextFiles, TheSpreadsheetConverterWritesJsonThatReadsBack) {
  // The first row gives the keys. Quotes, a line break and a backslash in one cell must survive
  // being escaped and parsed again.
  const devtools::Sheet sheet{"Cars", {{"id", "note", "extra"}, {"7", "say \"hi\"\nthen\\go"}, {"小鹿", "", "x"}}};
  const Json rows = Json::Parse(Excel2Json2Cs::TableToJson(sheet).Dump());
  // Three table rows make two records. This is an ASSERT because the lines below index both.
  ASSERT_EQ(rows.Size(), 2u);
  EXPECT_EQ(rows[0]["note"].As<std::string>(), "say \"hi\"\nthen\\go");
  EXPECT_EQ(rows[0]["extra"].As<std::string>(), "") << "a short row fills in empty cells";
  EXPECT_EQ(rows[1]["id"].As<std::string>(), "小鹿");

  const std::string sheets = folder.Path() + "/sheets";
  // Has to run before the write below, which brings the folder into being.
  EXPECT_FALSE(Excel2Json2Cs::Excel2Json(sheets, folder.Path())) << "no such folder";
  Files::Write(sheets + "/broken.xlsx", "not an archive");
  EXPECT_FALSE(Excel2Json2Cs::Excel2Json(sheets, folder.Path()));
  EXPECT_TRUE(log.Contains("broken.xlsx"));
}

}  // namespace
}  // namespace carbox
