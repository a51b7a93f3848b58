/*
 * Writes values, restarts the game on the same folder and looks at what comes back. A restart
 * replaces the world and reopens the shared save file, so a value has to pass through the disk to
 * be seen again. Changes are stored when the world steps, and some cases cut the game off or make
 * writing fail around that moment. Others put unreadable content in place beforehand.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/store/object_store.h"
#include "engine/store/prefs.h"
#include "engine/store/save_file.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Save : public testing::Test {
 protected:
  SaveFile& Restart() {
    // emplace destroys the old world before it builds the new one, so the two do not hold the
    // folder at once.
    world.emplace();
    Shared<SaveFile>().Open(folder.Path());
    return Shared<SaveFile>();
  }

  TempFolder folder;
  CapturedLog log;
  // Declared last and so destroyed first, while the folder and the log still exist.
  std::optional<World> world;
};

TEST_F(Save, ValuesAndDeletionsSurviveARestart) {
  Restart();
  Prefs::SetInt("money", -5);
  Prefs::SetFloat("volume", 0.25f);
  Prefs::SetString("name", "12'; --车");
  Prefs::SetInt("gone", 1);
  ObjectStore::Save("list", std::vector{1, 2});
  world->Step(0.02f);
  // A frame has passed since "gone" was set, so the deletion has to undo a stored value, not just
  // a waiting one.
  Prefs::Delete("gone");
  Restart();
  EXPECT_EQ(Prefs::GetInt("money"), -5);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs::GetString("name"), "12'; --车");
  EXPECT_FALSE(Prefs::Has("gone"));
  EXPECT_EQ(ObjectStore::Load<std::vector<int>>("list"), (std::vector{1, 2}));
}

TEST_F(Save, AKilledGameKeepsWholeFramesOnly) {
  const auto playAndDie = [&] {
    Restart();
    Prefs::SetInt("money", 100);
    world->Step(0.02f);
    // No step follows these two changes, so they belong to an unfinished frame and must be lost
    // together.
    Prefs::SetInt("money", 0);
    ObjectStore::Save("car", true);
    std::raise(SIGKILL);
  };
  // The lambda runs in a child process: the signal ends the child, and the parent then opens the
  // folder it left.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  Restart();
  EXPECT_EQ(Prefs::GetInt("money"), 100);
  EXPECT_FALSE(ObjectStore::Has("car"));
}

TEST_F(Save, WhatCannotBeReadGivesTheDefaultAndIsLogged) {
  Restart().objects.Set("torn", "{\"a\":");
  Prefs::SetString("money", "lots");
  ObjectStore::Save("other", "text");
  EXPECT_EQ(Prefs::GetInt("money", 3), 3);
  EXPECT_EQ(ObjectStore::Load("torn", 4), 4);
  EXPECT_EQ(ObjectStore::Load("other", 5), 5);
  for (const char* key : {"money", "torn", "other"}) EXPECT_TRUE(log.Contains(key)) << key;
}

TEST_F(Save, AStoredChoiceThatIsNoneOfTheChoicesReadsAsTheFallback) {
  enum class Gear { Low = 1, High = 2 };
  Restart();
  const std::pair<int, Gear> cases[] = {
      {2, Gear::High}, {1, Gear::Low}, {7, Gear::Low}, {0, Gear::Low}, {-1, Gear::Low}};
  for (const auto& [stored, read] : cases) {
    Prefs::SetInt("gear", stored);
    EXPECT_EQ(Prefs::GetChoice("gear", Gear::Low, {Gear::Low, Gear::High}), read) << stored;
  }
  Prefs::Delete("gear");
  EXPECT_EQ(Prefs::GetChoice("gear", Gear::High, {Gear::Low, Gear::High}), Gear::High);
  EXPECT_TRUE(log.Contains("\"gear\" is 7"));
}

TEST_F(Save, ADamagedFileIsMovedAsideAndNeverOverwritten) {
  for (const std::string rubbish :
       {"first rubbish, long enough to be a header", "second rubbish, just as long as that"}) {
    // The old world goes first, so the rubbish is not written under an open save file.
    world.reset();
    Files::Write(folder.Path() + "/save.db", rubbish);
    EXPECT_EQ(Files::Read(Restart().MovedAside()), rubbish);
  }
  EXPECT_TRUE(Files::Exists(folder.Path() + "/save.db.damaged-1"));
  Prefs::SetInt("money", 1);
  EXPECT_EQ(Restart().MovedAside(), "");
  EXPECT_EQ(Prefs::GetInt("money"), 1);
}

TEST_F(Save, AFolderInUseOrUnwritableIsRefused) {
  Restart();
  EXPECT_THAT([&] { SaveFile().Open(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
  // save.db is a file here, so no folder can be made beneath it.
  EXPECT_THAT([&] { SaveFile().Open(folder.Path() + "/save.db/inner"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

TEST_F(Save, AFailedWriteIsReportedOnceAndMadeUpLater) {
  int reports = 0;
  Tracked owner;
  Restart().writeFailed.Subscribe(owner, [&](const std::string&) { ++reports; });

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // One byte is the most a file may grow to, so writes fail as on a full disk. The hard limit is
  // kept, or the old soft limit could not be restored.
  const rlimit fullDisk{1, usual.rlim_max};
  // Going over the limit raises this signal, which would end the process; ignored, it leaves the
  // write to return an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Prefs::SetInt("money", 7);
  for (int i = 0; i < 3; ++i) world->Step(2);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(reports, 1);
  Restart();
  EXPECT_EQ(Prefs::GetInt("money"), 7);
}

}  // namespace
}  // namespace carbox
