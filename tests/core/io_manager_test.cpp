/*
 * Checks the cache that lies between the game and the preferences: how names are scrambled, when
 * values reach the store and what is skipped. Values are first held in the cache, and a save
 * writes those that differ from the store.
 */
#include "core/core_fixture.h"

namespace tolvaret {
namespace {

struct CountingPreferences : FakePreferences {
  int writes = 0;

  void Set(const std::string& key, Value value) override {
    ++writes;
    FakePreferences::Set(key, std::move(value));
  }
};

class KeyValueStore : public testing::Test {
 protected:
  // Writes out whatever construction left pending, so that the tests count and compare only their
  // own changes.
  KeyValueStore() { store.SaveAll(); }

  CountingPreferences preferences;
  WebConfig config{""};
  IOManager store{preferences};
};

TEST_F(KeyValueStore, ANameKeepsTheIdentifierOfItsFirstUse) {
  // Without an application identifier the key is the length of the name: "3" is 0x33, and 61^33 is
  // 52.
  EXPECT_EQ(store.ParseKey("abc"), "525150");
  EXPECT_EQ(store.ParseKey(""), "");
  EXPECT_EQ(store.ParseKey("é€"), "db209e");  // two UTF-16 units, so the key is "2"

  config.InitPhoneInfos({.applicationId = "x.y"});
  EXPECT_EQ(store.ParseKey("abc"), "525150");
  // A new manager has no remembered names, so it uses "x.y": 61^78 is 19.
  EXPECT_EQ(IOManager(preferences).ParseKey("abc"), "194c1a");
}

TEST_F(KeyValueStore, DefaultsAndUnsavedValuesWaitForTheNextSave) {
  const auto before = preferences.values;
  EXPECT_FALSE(store.HasKey("abc"));
  EXPECT_EQ(store.GetInt("abc", 7), 7);
  // The first default was cached as the value, so the second one no longer matters.
  EXPECT_EQ(store.GetInt("abc", 8), 7);
  EXPECT_TRUE(store.HasKey("abc"));
  store.Set("text", "TRUE", false);
  EXPECT_EQ(preferences.values, before);

  // Saving one value also writes everything still waiting, and a bool is stored as the number 1.
  store.Set("flag", true, true);
  EXPECT_EQ(preferences.flushed.at("525150"), Preferences::Value(7));
  EXPECT_EQ(preferences.flushed.at(store.ParseKey("text")), Preferences::Value("TRUE"));
  EXPECT_EQ(preferences.flushed.at(store.ParseKey("flag")), Preferences::Value(1));
}

TEST_F(KeyValueStore, OnlyWhatDiffersIsWritten) {
  store.Set("time", 0.1f, true);
  store.Set("count", 1, true);
  preferences.writes = 0;

  store.Set("time", 0.1f, true);
  // Changed and changed back before a save, so nothing differs from the store and nothing is
  // written.
  store.Set("count", 2, false);
  store.Set("count", 1, true);
  EXPECT_EQ(preferences.writes, 0);
  store.Set("time", 0.1000001f, true);
  EXPECT_EQ(preferences.writes, 1);
}

TEST_F(KeyValueStore, DeleteReachesCacheAndStore) {
  // Present in the store only, while "unsaved" is in the cache only. Delete has to find both.
  preferences.values["525150"] = 2;
  store.Set("unsaved", 1, false);

  EXPECT_TRUE(store.Delete("abc"));
  EXPECT_TRUE(store.Delete("unsaved"));
  EXPECT_FALSE(store.Delete("unknown"));
  store.SaveAll();
  EXPECT_FALSE(store.HasKey("abc"));
  EXPECT_FALSE(store.HasKey("unsaved"));
}

}  // namespace
}  // namespace tolvaret
