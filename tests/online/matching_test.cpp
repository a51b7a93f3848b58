/*
 * Checks the matching screen's helpers and the rules for text that comes from other players. Names
 * are looked up in an object tree, modes are turned into text and back, short ids are drawn, and
 * emoji, scene and prefab names are accepted only when they are known.
 */
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "online/matching/matching_ui_main_group.h"
#include "online/online_resources.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using Matching = WorldTest;

TEST_F(Matching, NamesMapToTheFirstObjectReachedDepthFirstTheRootFirstOfAll) {
  GameObject& panel = GameObject::Create("Panel");
  GameObject& group = panel.AddChild("Group");
  GameObject& deep = group.AddChild("Button");
  panel.AddChild("Button");
  group.AddChild("Panel");
  const NameMap map = MatchingUtils::GetAllChild(panel);
  // The search goes down through Group before it reaches the panel's second child, so the deeper
  // Button wins. Five objects share three names.
  EXPECT_EQ(map.at("Button").Get(), &deep);
  EXPECT_EQ(map.at("Panel").Get(), &panel);
  EXPECT_EQ(map.size(), 3u);
}

TEST(MatchingUtils, ModesHaveDisplayNamesAndAnUnknownOneIsAnError) {
  EXPECT_EQ(MatchingUtils::GetModeName(MatchingUtils::Mode::All), "全部模式");
  EXPECT_EQ(MatchingUtils::GetModeName(MatchingUtils::Mode::DuiDui), "怼怼达人");
  EXPECT_EQ(MatchingUtils::GetModeName(MatchingUtils::Mode::Free), "自由模式");
  EXPECT_EQ(MatchingUtils::GetModeName(static_cast<MatchingUtils::Mode>(7)), "错误");
  EXPECT_EQ(MatchingUtils::ModeFromName("DuiDui"), MatchingUtils::Mode::DuiDui);
  EXPECT_FALSE(MatchingUtils::ModeFromName("free"));
}

TEST(MatchingUtils, AShortIdIsFourCharactersOfOneKind) {
  Random random(3);
  std::set<int> kinds;
  for (int i = 0; i < 300; ++i) {
    const std::string id = MakeShortId(random);
    ASSERT_EQ(id.size(), 4u);
    const auto kind = [](char c) { return std::isdigit(c) ? 0 : std::isupper(c) ? 1 : 2; };
    for (const char c : id) EXPECT_EQ(kind(c), kind(id[0])) << id;
    kinds.insert(kind(id[0]));
  }
  // Digits, capitals and small letters must each have come up in the 300 draws.
  EXPECT_EQ(kinds.size(), 3u);
}

TEST(PeerText, ResolvesOnlyToOurOwnThingsAndPrintsOnOneLine) {
  EXPECT_TRUE(online::EmojiSprite("Smile"));
  for (const char* name : {"../settings", "Smile.svg", "", "art/emoji/Smile"}) EXPECT_FALSE(online::EmojiSprite(name));
  EXPECT_EQ(online::EmojiNameOf(online::EmojiSprite("Cry").Path()), "Cry");
  EXPECT_TRUE(online::IsOnlineScene("CityScene"));
  EXPECT_FALSE(online::IsOnlineScene("TestLevelScene"));
  EXPECT_FALSE(online::IsNetworkPrefab("Datas/Database"));
  // Each control character becomes one space, while the printable rest of the escape sequence
  // stays.
  EXPECT_EQ(online::Printable("a\nb\r\x1b[31mc"), "a b  [31mc");
}

}  // namespace
}  // namespace carbox
