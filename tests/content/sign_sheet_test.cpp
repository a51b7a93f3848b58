#include "content/city/kit/sign_sheet.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace carbox {
namespace {

// The city's texture lets go of its pixels once they are uploaded, and paints them again should it lose them.
TEST(SignSheet, PaintsTheSamePictureAgainFromWhatWasPlacedOnIt) {
  content::SignSheet sheet;
  const Bitmap before = sheet.Picture();
  for (const bool traditional : {false, true})
    sheet.ShopFront({.name = traditional ? "老字号" : "四季鲜果",
                     .trade = "鲜果",
                     .board = Color::Hex(0x2E7D5B),
                     .letters = kWhite,
                     .traditional = traditional});
  sheet.Board("中央大道", Color::Hex(0x1D3557));
  sheet.Upright("面包", Color::Hex(0xD8342C));
  sheet.Poster("绿色出行", "城市因你更美好", Color::Hex(0x2E7D5B));
  const Bitmap painted = sheet.Picture();
  ASSERT_FALSE(painted == before);

  EXPECT_TRUE(sheet.Repainted() == painted);
  const auto texture = std::move(sheet).ToTexture();
  EXPECT_TRUE(texture->Pixels() == painted);
}

}  // namespace
}  // namespace carbox
