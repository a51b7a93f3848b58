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
#include "foundation/utility/file_tools.h"
#include "foundation/utility/game_tool.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using namespace MathUtil;

TEST(GameTool, TimesAreCarriedBeforeTheyAreSplit) {
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
           {59.9999f, "01:00.000"}, {65.25f, "01:05.250"}, {0, "00:00.000"}, {-3, "00:00.000"}, {3599.9996f, "60:00.000"}})
    EXPECT_EQ(GameTool::TimeToMCSSS(seconds), text) << seconds;
  EXPECT_EQ(GameTool::TimeToStringThrowZero(65.5f), "01:05.5");
  EXPECT_EQ(GameTool::TimeToMS(599), "09分59秒");
  EXPECT_EQ(CNTimeDataManager::SecondToStringHMS(3725), "01时02分05秒");
}

/// Writes decimals with a comma, as many devices do.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(GameTool, ColoursReadBackTheSameWhateverTheNumberFormatAndJunkGivesTheDefault) {
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const Color colour{0.25f, 0.5f, 0.75f, 1};
  const std::string stored = GameTool::ColorToString(colour, '|');
  std::locale::global(before);
  EXPECT_EQ(stored, "0.25|0.5|0.75|1");
  EXPECT_EQ(GameTool::StringToColor(stored, kWhite, '|'), colour);

  for (const char* junk : {"", "0,25|0,5|0,75|1", "1|2|3", "a|b|c|d", "0.1|0.2|0.3|"})
    EXPECT_EQ(GameTool::StringToColor(junk, kWhite, '|'), kWhite) << junk;
  EXPECT_EQ(GameTool::StringToVector3("1;x;3", ';'), Vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(GameTool::SaftyStringToFloat("85%"), 0.85f);
}

TEST(InterpFloat, AnEasedValueLandsExactlyOnItsEnd) {
  for (const EInterpType type : {INTERP_TYPE_LINEAR, INTERP_TYPE_EASE_TO, INTERP_TYPE_EASE_FROM, INTERP_TYPE_EASE_BETWEEN})
    for (const float time : {0.1f, 1.f / 3, 0.7f, 2.f}) {
      InterpFloat value(0.3f);
      value.InterpTo(0.7f, time, type);
      for (int frame = 0; frame < 200 && !value.IsDone(); ++frame) value.Advance(1.f / 60);
      EXPECT_TRUE(value.IsDone()) << type << " over " << time << " s stopped at " << value.Get();
      EXPECT_EQ(value.Get(), 0.7f);
    }

  InterpFloat instant;
  instant.InterpTo(5, 0);
  EXPECT_EQ(instant.GetRawTime01(), 1);
  EXPECT_EQ(instant.Get(), 5);
  EXPECT_TRUE(std::isfinite(InterpFloat().GetSmoothedTime01()));
}

TEST(MathUtil, DegenerateShapesGiveFiniteAnswers) {
  EXPECT_EQ(Roll(kUp, kForward), 0) << "straight up has no roll";
  EXPECT_NEAR(Roll(kForward, kRight), 90, 0.01f) << "but a level forward does";
  EXPECT_EQ(ClosestPointOnLineSegment({5, 5, 5}, {1, 2, 3}, {1, 2, 3}), Vec3(1, 2, 3));
}

class TextFiles : public WorldTest {};

TEST_F(TextFiles, GoUnderTheDataFolderWithTheirFoldersAndAFailureIsReported) {
  ASSERT_TRUE(TxtWriteAndRead::WriteText("logs/room", "chat", "你好\n"));
  ASSERT_TRUE(TxtWriteAndRead::AppendText("logs/room", "chat", "再见\n"));
  std::ifstream file(folder.Path() + "/logs/room/chat.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "你好\n再见\n");

  std::ofstream(folder.Path() + "/blocked") << "a file where a folder should be";
  EXPECT_FALSE(TxtWriteAndRead::WriteText("blocked", "chat", "lost"));
  EXPECT_TRUE(log.Contains("blocked"));
}

TEST_F(TextFiles, TheSpreadsheetConverterWritesJsonThatReadsBack) {
  const devtools::Sheet sheet{"Cars", {{"id", "note", "extra"}, {"7", "say \"hi\"\nthen\\go"}, {"小鹿", "", "x"}}};
  const Json rows = Json::Parse(Excel2Json2Cs::TableToJson(sheet).Dump());
  ASSERT_EQ(rows.Size(), 2u);
  EXPECT_EQ(rows[0]["note"].As<std::string>(), "say \"hi\"\nthen\\go");
  EXPECT_EQ(rows[0]["extra"].As<std::string>(), "") << "a short row fills in empty cells";
  EXPECT_EQ(rows[1]["id"].As<std::string>(), "小鹿");

  const std::string sheets = folder.Path() + "/sheets";
  EXPECT_FALSE(Excel2Json2Cs::Excel2Json(sheets, folder.Path())) << "no such folder";
  Files::Write(sheets + "/broken.xlsx", "not an archive");
  EXPECT_FALSE(Excel2Json2Cs::Excel2Json(sheets, folder.Path()));
  EXPECT_TRUE(log.Contains("broken.xlsx"));
}

}  // namespace
}  // namespace carbox
