/*
 * Checks the spreadsheet reader and the cipher helpers through real files and strings. A small
 * workbook is zipped into a temporary folder and read back, so the reader has to follow the links
 * between its parts. The cipher test sends texts through encryption, decryption and Base64, then
 * passes input that must be refused with an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <stdexcept>

#include "engine/devtools/cipher.h"
#include "engine/devtools/spreadsheet.h"
#include "support/temp_folder.h"

namespace carbox::devtools {
namespace {

using testing::ElementsAre;

/// A spreadsheet as a designer's program would save it: shared strings, an inline string, a skipped cell.
std::string WriteWorkbook(const std::string& path) {
  // The relationships stand in the opposite order to the sheets, so the reader must go from rId1
  // to cars.xml by id; the first target listed is other.xml, which the archive does not hold.
  const std::vector<std::pair<const char*, std::string>> parts = {
      {"xl/workbook.xml",
       R"(<workbook xmlns:r="r"><sheets><sheet name="Cars" sheetId="1" r:id="rId1"/><sheet name="Other" r:id="rId2"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships><Relationship Id="rId2" Target="worksheets/other.xml"/><Relationship Id="rId1" Target="worksheets/cars.xml"/></Relationships>)"},
      {"xl/sharedStrings.xml", R"(<sst><si><t>id</t></si><si><t>name</t></si><si><r><t>小</t></r><r><t>"鹿"</t></r></si></sst>)"},
      {"xl/worksheets/cars.xml", R"(<worksheet><sheetData>
         <row><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>price</t></is></c></row>
         <row><c r="A2"><v>7</v></c><c r="C2"><v>8000</v></c></row>
         <row><c r="A3" t="s"><v>2</v></c><c t="s"><v>9</v></c><c t="b"><v>1</v></c></row>
       </sheetData></worksheet>)"},
  };
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, text] : parts)
    zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), ZIP_FL_ENC_UTF_8);
  // libzip reads the buffers only now, since the sources were added without a copy, so parts must
  // still be alive here.
  zip_close(archive);
  return path;
}

TEST(Spreadsheet, TheFirstSheetIsReadCellByCellInItsColumns) {
  TempFolder folder;
  const std::optional<Sheet> sheet = ReadFirstSheet(WriteWorkbook(folder.Path() + "/cars.xlsx"));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->name, "Cars");
  // B2 is absent, so 8000 keeps its third column through the reference C2. In the last row, cells
  // without a reference follow on from A3: index 9 is past the three shared strings and gives an
  // empty text.
  EXPECT_THAT(sheet->rows, ElementsAre(ElementsAre("id", "name", "price"), ElementsAre("7", "", "8000"),
                                       ElementsAre("小\"鹿\"", "", "True")));

  EXPECT_FALSE(ReadFirstSheet(folder.Path() + "/none.xlsx"));
  EXPECT_FALSE(ReadFirstSheet(__FILE__)) << "no archive";
}

TEST(Cipher, TextsGoThereAndBackAndUnusableInputIsRefused) {
  const std::string key(32, 'k'), iv = "0123456789abcdef0123456789abcdef";
  // The lengths surround the 32-byte block: 31 letters encrypt to 32 bytes, 32 letters to 64.
  for (const std::string& clear : {std::string(), std::string("a"), std::string(31, 'x'), std::string(32, 'y'),
                                  std::string("玩家昵称 & more")}) {
    const std::string encrypted = EncryptRijndael256(clear, key, iv);
    EXPECT_EQ(encrypted.size() % 32, 0u);
    EXPECT_GT(encrypted.size(), clear.size()) << "a whole block of padding when the text fills its blocks";
    // Very short texts are let off, as an empty one is found in any string and a single letter may
    // turn up by chance.
    EXPECT_TRUE(clear.size() < 8 || encrypted.find(clear) == std::string::npos);
    EXPECT_EQ(DecryptRijndael256(encrypted, key, iv), clear);
    EXPECT_EQ(FromBase64(ToBase64(encrypted)), encrypted);
  }
  EXPECT_EQ(ToBase64("Man"), "TWFu");
  EXPECT_EQ(ToBase64("Ma"), "TWE=");

  EXPECT_THROW(EncryptRijndael256("text", "short", iv), std::invalid_argument);
  EXPECT_THROW(DecryptRijndael256("not a whole block", key, iv), std::invalid_argument);
  EXPECT_THROW(DecryptRijndael256(EncryptRijndael256("text", key, iv), std::string(32, 'j'), iv), std::invalid_argument)
      << "the padding of a wrong key does not check out";
  EXPECT_THROW(FromBase64("@@@@"), std::invalid_argument);
}

}  // namespace
}  // namespace carbox::devtools
