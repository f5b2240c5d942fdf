/*
 * Checks that preferences in an SQLite file outlive restarts, kills, a full disk and damage. Set
 * changes values in memory, Flush marks the state to be kept and Commit writes it. Most tests save
 * that way, reopen the folder and look at what came back. The harder ones run a child process that
 * is killed while it writes, limit the size of files, or spoil the database before it is opened
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <fstream>

#include "platform/local_files.h"
#include "platform/sqlite_preferences.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace tolvaret::platform {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::Pointee;
using Value = Preferences::Value;

class PreferencesTest : public testing::Test {
 protected:
  // The old store is destroyed, and its database closed, before the new one opens the same folder.
  Preferences& Reopen() { return store.emplace(folder.Path()); }
  static void Save(Preferences& preferences) {
    preferences.Flush();
    preferences.Commit();
  }

  // The order counts: file and store are built from the folder, and the store is closed before the
  // folder goes away.
  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "prefs.db";
  std::optional<SqlitePreferences> store{folder.Path()};
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirTypes) {
  // Each value tempts a careless conversion: a number beyond 32 bits, a float without a fraction,
  // digits with leading zeros, and text with a zero byte, whose length of 4 must be given or it
  // would end there.
  const std::map<std::string, Value> values = {{"int", std::int64_t{-1} << 40},
                                               {"whole float", 2.0},
                                               {"digits", "007"},
                                               {"empty", ""},
                                               {"'; DROP TABLE prefs; --", std::string("ü\0\xff", 4)}};
  for (const auto& [key, value] : values) store->Set(key, value);
  Save(*store);

  Reopen();
  for (const auto& [key, value] : values) EXPECT_THAT(store->Find(key), Pointee(value)) << key;
}

TEST_F(PreferencesTest, KeepsOnlyWhatWasFlushedAndThenCommitted) {
  store->Set("kept", "as flushed");
  store->Set("deleted", "soon");
  Save(*store);
  store->Delete("deleted");
  store->Flush();
  store->Set("kept", "changed after the flush");
  // Writes the state of the last flush, so the change to "kept" made in between stays out while
  // the deletion goes in.
  store->Commit();
  store->Set("flushed only", "lost");
  store->Flush();

  Reopen();
  EXPECT_THAT(store->Find("kept"), Pointee(Value("as flushed")));
  EXPECT_EQ(store->Find("deleted"), nullptr);
  EXPECT_EQ(store->Find("flushed only"), nullptr);
}

TEST_F(PreferencesTest, AKillLeavesWholeFramesOnlyAndAllThatWereShown) {
  constexpr int kKeys = 40, kKills = 25;
  const auto textOf = [](std::int64_t frame) { return std::to_string(frame) + std::string(500, '.'); };
  const auto playForever = [&] {
    SqlitePreferences preferences(folder.Path());
    const Value* last = preferences.Find("frame");
    // Carries on from the frame that the killed process before it had stored, so the numbers rise
    // across all the kills.
    for (std::int64_t frame = last ? std::get<std::int64_t>(*last) + 1 : 1;; ++frame) {
      preferences.Set("frame", frame);
      for (int key = 0; key < kKeys; ++key) {
        preferences.Set(std::to_string(key), textOf(frame));
        preferences.Flush();
      }
      preferences.Commit();
      // Printed after the commit, so a number that was read stands for a stored frame. The direct
      // write leaves nothing in a buffer for the kill to lose.
      dprintf(STDOUT_FILENO, "%s\n", std::to_string(frame).c_str());
    }
  };

  for (int kill = 0; kill < kKills; ++kill) {
    store.reset();
    ChildProcess game(playForever);
    const std::int64_t shown = std::stoll(game.ReadLine());
    usleep(kill * 137);  // to strike at different points of a commit
    ASSERT_EQ(game.Stop(SIGKILL), -SIGKILL);

    ASSERT_EQ(Reopen().TakeWarning(), std::nullopt);
    ASSERT_NE(store->Find("frame"), nullptr);
    const std::int64_t frame = std::get<std::int64_t>(*store->Find("frame"));
    // The child may have finished further commits between its first line and the kill.
    EXPECT_GE(frame, shown);
    // Each text carries its frame number, so a single key from another frame would show that a
    // commit was stored in part.
    for (int key = 0; key < kKeys; ++key) ASSERT_THAT(store->Find(std::to_string(key)), Pointee(Value(textOf(frame))));
  }
}

TEST_F(PreferencesTest, AFailedCommitIsReportedOnceAndTriedAgain) {
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Lowers the soft limit alone. The hard one stays, so that the process may raise the limit again
  // afterwards.
  const rlimit full{.rlim_cur = 100'000, .rlim_max = roomy.rlim_max};
  const std::string large(200'000, 'x');
  // Ignored before the limit is set, since the signal would otherwise end the test. With it
  // ignored, the write fails with an error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store->Set("a", "small");
  // With 200,000 bytes it cannot fit under the limit of 100,000, so the small value must fail
  // along with it.
  store->Set("b", large);
  Save(*store);
  const std::optional<std::string> first = store->TakeWarning();
  store->Set("c", "later");
  Save(*store);
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(first, Optional(HasSubstr("cannot be saved")));
  EXPECT_EQ(store->TakeWarning(), std::nullopt);
  EXPECT_EQ(SqlitePreferences(folder.Path()).Find("a"), nullptr) << "half a commit was stored";

  // No new flush is needed: what both failed saves had flushed is still waiting to be written.
  store->Commit();
  Reopen();
  EXPECT_THAT(store->Find("b"), Pointee(Value(large)));
  EXPECT_THAT(store->Find("c"), Pointee(Value("later")));
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideUnchanged) {
  // Three kinds of damage: not a database at all, one cut in half, and a sound database whose
  // table has the wrong columns.
  const std::vector<std::function<void()>> damages = {
      [&] { std::ofstream(file) << "a shopping list, long enough to be taken for a header"; },
      [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
      [&] {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "DROP TABLE prefs; CREATE TABLE prefs(other)", nullptr, nullptr, nullptr);
        sqlite3_close(database);
      },
  };
  const LocalFiles files(folder.Path());
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // Files set aside earlier stay in the folder, so the number rises with each round.
    const std::string aside = "prefs.db.damaged-" + std::to_string(i + 1);
    SCOPED_TRACE(aside);
    store->Set("history", std::string(50'000, 'h'));
    Save(*store);
    store.reset();
    damages[i]();
    // Read after the damage and before the store opens, to be compared with the copy set aside.
    const std::optional<Bytes> damaged = files.Read(file);

    EXPECT_THAT(Reopen().TakeWarning(), Optional(HasSubstr(aside)));
    EXPECT_EQ(store->Find("history"), nullptr);
    EXPECT_TRUE(files.Read(folder.Path() / aside) == damaged);
  }
}

}  // namespace
}  // namespace tolvaret::platform
