/*
 * Checks the storage layer: single values and lists that save themselves on change, and the system
 * that writes whole records under a key. A change goes to the preferences store first and is
 * announced afterwards, whereas loading is silent and writes nothing. Unreadable data leaves the
 * object as it was and logs an error naming the key. The tests compare exact stored text, count
 * writes and reopen the store to prove that data reached the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/saves/SaveLoadSystem.h"
#include "core/saves/StoredList.h"
#include "core/saves/StoredValue.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "tests/core/saves/SaveFixture.h"
#include "tests/support/RawPrefs.h"

namespace {

using Core::Infrastructure::Saves::SaveLoadSystem;
using Core::Infrastructure::Saves::StoredValue;
using engine::Debug;
using engine::LogType;
using engine::Prefs;

// A plain struct is enough for SaveLoadSystem; Fields gives the member names and their order in
// the text.
struct TimerRecord {
  long long startDateTimeTicks = 0;
  bool isCompleted = false;
  template <class V>
  void Fields(V& v) {
    v("startDateTimeTicks", startDateTimeTicks);
    v("isCompleted", isCompleted);
  }
};

class StoredValueTest : public SaveFixture {};

TEST_F(StoredValueTest, WritesItsRecordOnEveryChangeAndAnnouncesAfterTheWrite) {
  StoredValue<int> level(1, "game_level", true);
  std::vector<std::string> trace;
  // The handler reads the store while it is being called, which is how the trace proves that the
  // write came first.
  auto sub = level.OnValueChanged.Subscribe([&](int v) { trace.push_back(std::to_string(v) + " " + Stored("game_level")); });
  auto saved = SaveLoadSystem::OnSaved.Subscribe(
      [&](const std::string& key, const std::string& json, bool cloud) { trace.push_back("saved " + key + " " + json + (cloud ? " cloud" : "")); });
  EXPECT_FALSE(Prefs::HasKey("game_level"));  // construction writes nothing

  const auto saves = Prefs::SaveCount();
  level.SetValue(4);
  EXPECT_EQ(Prefs::SaveCount(), saves + 1);
  level.SetValue(4);  // cloud-marked: written and announced again
  // Each change appears twice: OnSaved with the key and text, then the value's own event. The
  // repeated 4 yields the same pair again.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"(saved game_level {"currentValue":4,"uniqueID":"game_level"} cloud)",
                       R"(4 {"currentValue":4,"uniqueID":"game_level"})",
                       R"(saved game_level {"currentValue":4,"uniqueID":"game_level"} cloud)",
                       R"(4 {"currentValue":4,"uniqueID":"game_level"})"}));

  // Without the cloud argument a value is not cloud-marked, and setting it to what it already
  // holds does nothing at all.
  StoredValue<int> quality(2, "quality_settings");
  int events = 0;
  auto q = quality.OnValueChanged.Subscribe([&](int) { ++events; });
  const auto writes = Prefs::WriteCount();
  quality.SetValue(2);
  EXPECT_EQ(Prefs::WriteCount(), writes);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(Prefs::HasKey("quality_settings"));
}

TEST_F(StoredValueTest, RecordsOfEveryValueTypeSurviveAReopen) {
  {
    StoredValue<float> music(1, "music_settings");
    StoredValue<bool> vibration(true, "vibration_settings");
    StoredValue<std::vector<std::string>> products({}, "purchased_products", true);
    music.SetValue(0.25f);
    vibration.SetValue(false);
    // The quotes inside the second name check that text is escaped on writing and restored on
    // loading.
    products.SetValue({"no_ads", "pack \"1\""});
  }
  EXPECT_EQ(Stored("music_settings"), R"({"currentValue":0.25,"uniqueID":"music_settings"})");
  EXPECT_EQ(Stored("vibration_settings"), R"({"currentValue":false,"uniqueID":"vibration_settings"})");
  EXPECT_EQ(Stored("purchased_products"),
            R"({"currentValue":["no_ads","pack \"1\""],"uniqueID":"purchased_products"})");
  Reopen();
  // New objects with the same keys hold their constructor values until Load is called.
  StoredValue<float> music(1, "music_settings");
  StoredValue<bool> vibration(true, "vibration_settings");
  StoredValue<std::vector<std::string>> products({}, "purchased_products", true);
  int events = 0;
  auto sub = music.OnValueChanged.Subscribe([&](float) { ++events; });
  const auto writes = Prefs::WriteCount();
  music.Load();
  vibration.Load();
  products.Load();
  EXPECT_EQ(music.value(), 0.25f);
  EXPECT_FALSE(vibration.value());
  EXPECT_EQ(products.value(), (std::vector<std::string>{"no_ads", "pack \"1\""}));
  EXPECT_EQ(events, 0);  // loading raises nothing and writes nothing
  EXPECT_EQ(Prefs::WriteCount(), writes);
}

TEST_F(StoredValueTest, NaNEqualsItselfAndAbsentKeysKeepTheConstructorValue) {
  StoredValue<float> v(std::nanf(""), "nan_value");
  // NaN compares unequal to itself, so a plain == would see a change here and write on every call.
  v.SetValue(std::nanf(""));
  EXPECT_FALSE(Prefs::HasKey("nan_value"));
  StoredValue<int> level(1, "game_level", true);
  level.Load();
  // A missing record keeps the constructor's 1 instead of falling to 0, and loading does not
  // create it.
  EXPECT_EQ(level.value(), 1);
  EXPECT_FALSE(Prefs::HasKey("game_level"));
}

TEST_F(StoredValueTest, UnreadableRecordsKeepTheDefaultWithAnError) {
  struct Case {
    const char* stored;
    const char* error;
  };
  // Each text fails in its own way, and the second column is the part of the message that tells
  // the causes apart.
  const Case cases[] = {
      {R"({"uniqueID":"game_level"})", "no \"currentValue\""},
      {R"({"currentValue":"three","uniqueID":"game_level"})", "currentValue"},
      {R"({"currentValue":3,)", "Invalid JSON"},
      {R"([3])", "not a JSON object"},
      {"", "Invalid JSON"},
  };
  for (const Case& c : cases) {
    Debug::ClearCapture();
    Prefs::SetString("game_level", c.stored);
    StoredValue<int> level(1, "game_level", true);
    level.Load();
    EXPECT_EQ(level.value(), 1) << c.stored;
    EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"game_level\"")) << c.stored;
    EXPECT_TRUE(Debug::Contains(LogType::Error, c.error)) << c.stored;
    EXPECT_EQ(Stored("game_level"), c.stored);  // the stored text is left alone
  }
  // Replaces the text under the key with an integer, so there is no string to parse.
  Prefs::SetInt("game_level", 5);  // a value of another kind under the key
  StoredValue<int> level(1, "game_level", true);
  level.Load();
  EXPECT_EQ(level.value(), 1);
}

TEST_F(StoredValueTest, AValueOfTheWrongStoredTypeIsReportedAsSuch) {
  // Raw literals for an integer, a real number, a blob and a null, put in the store past the
  // normal string setter.
  for (const char* stored : {"5", "2.5", "x'7b7d'", "NULL"}) {
    Debug::ClearCapture();
    testsupport::WriteRawPref("game_level", stored);
    StoredValue<int> level(1, "game_level", true);
    level.Load();
    EXPECT_EQ(level.value(), 1) << stored;
    EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"game_level\": wrong stored type")) << stored;
    // The stored type is checked before parsing, so the error does not blame the JSON.
    EXPECT_FALSE(Debug::Contains(LogType::Error, "Invalid JSON")) << stored;
    EXPECT_EQ(Debug::Count(LogType::Error), 1u) << stored;

    Debug::ClearCapture();
    StoredList<std::string> versions("game_level");
    versions.Load();
    EXPECT_EQ(versions.Count(), 0u) << stored;
    EXPECT_TRUE(Debug::Contains(LogType::Error, "wrong stored type")) << stored;
    EXPECT_EQ(SaveLoadSystem::Load<TimerRecord>("game_level").startDateTimeTicks, 0) << stored;
    // One error from the list and one from the record load; the log was cleared between the two
    // halves.
    EXPECT_EQ(Debug::Count(LogType::Error), 2u) << stored;
  }
}

TEST_F(StoredValueTest, GetDeserializedDataStartsFromThePlainDefault) {
  auto record = StoredValue<int>::GetDeserializedData(R"({"uniqueID":"x"})");
  // There is no constructor value to fall back on in this static call, so a missing member gives
  // the type's own 0, unlike Load, which kept 1.
  EXPECT_EQ(record.value(), 0);
  EXPECT_EQ(record.UniqueID(), "x");
}

TEST_F(StoredValueTest, SaveLoadSystemWritesAndLoadsRecords) {
  TimerRecord r;
  r.startDateTimeTicks = 638400000000000123;  // exact beyond double precision
  r.isCompleted = true;
  SaveLoadSystem::Save("timer", r);
  EXPECT_EQ(Stored("timer"), R"({"startDateTimeTicks":638400000000000123,"isCompleted":true})");
  Reopen();
  TimerRecord back = SaveLoadSystem::Load<TimerRecord>("timer");
  EXPECT_EQ(back.startDateTimeTicks, 638400000000000123);
  EXPECT_TRUE(back.isCompleted);
  // A key that does not exist gives a record with its default members.
  TimerRecord none = SaveLoadSystem::Load<TimerRecord>("absent");
  EXPECT_EQ(none.startDateTimeTicks, 0);
  // A string is stored as it stands, not encoded again as a JSON string.
  SaveLoadSystem::Save("raw", std::string(R"({"a":1})"));
  EXPECT_EQ(Stored("raw"), R"({"a":1})");
  const auto saves = Prefs::SaveCount();
  SaveLoadSystem::ForceSave();
  EXPECT_EQ(Prefs::SaveCount(), saves + 1);
  Prefs::SetString("timer", "{broken");
  // A damaged record gives the default record too, with an error logged.
  EXPECT_EQ(SaveLoadSystem::Load<TimerRecord>("timer").startDateTimeTicks, 0);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"timer\""));
}

TEST_F(StoredValueTest, StoredListWritesOnChangesOnly) {
  StoredList<std::string> versions("installed_versions");
  std::vector<size_t> sizes;
  auto sub = versions.OnCollectionChanged.Subscribe([&](const std::vector<std::string>& items) { sizes.push_back(items.size()); });
  versions.Add("1.0.0");
  versions.Add("1.1.0");
  EXPECT_EQ(Stored("installed_versions"), R"({"items":["1.0.0","1.1.0"],"uniqueID":"installed_versions"})");
  const auto writes = Prefs::WriteCount();
  // Removing an absent item returns false and neither writes nor announces.
  EXPECT_FALSE(versions.Remove("9.9.9"));
  EXPECT_EQ(Prefs::WriteCount(), writes);
  versions.Set(0, "0.9.0");  // replacing an element saves it too
  EXPECT_EQ(Stored("installed_versions"), R"({"items":["0.9.0","1.1.0"],"uniqueID":"installed_versions"})");
  // The list has two elements, so index 5 is refused with an error and the list is not extended.
  versions.Set(5, "x");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "past the end"));
  EXPECT_TRUE(versions.Remove("0.9.0"));
  versions.AddRange({"2.0.0", "3.0.0"});
  // In order: two adds, the replacement, the removal and AddRange, which announces its two items
  // once. The failed Remove and Set add no entry.
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 2, 1, 3}));
  EXPECT_EQ(versions[2], "3.0.0");
  EXPECT_TRUE(versions.Contains("2.0.0"));
  EXPECT_FALSE(versions.IsReadOnly());

  Reopen();
  StoredList<std::string> loaded("installed_versions");
  loaded.Load();
  EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.end()), (std::vector<std::string>{"1.1.0", "2.0.0", "3.0.0"}));
  // Clearing stores an empty array and keeps the key.
  loaded.Clear();
  EXPECT_EQ(Stored("installed_versions"), R"({"items":[],"uniqueID":"installed_versions"})");

  StoredList<std::string> bad("installed_versions");
  bad.Add("keep");
  // The numbers have the wrong type for a list of strings. Loading is all or nothing, so the
  // "keep" held in memory stays.
  Prefs::SetString("installed_versions", R"({"items":[1,2],"uniqueID":"installed_versions"})");
  bad.Load();
  EXPECT_EQ(bad.Count(), 1u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "items"));
}

}  // namespace

namespace {

TEST_F(StoredValueTest, SaveJsonWritesAReadyTextAndAnnouncesIt) {
  std::vector<std::string> announced;
  auto sub = SaveLoadSystem::OnSaved.Subscribe([&](const std::string& key, const std::string& json, bool cloud) {
    announced.push_back(key + "=" + json + (cloud ? " cloud" : ""));
  });
  const auto saves = Prefs::SaveCount();
  SaveLoadSystem::SaveJson("settings", R"({"music":false})", true);
  EXPECT_EQ(Stored("settings"), R"({"music":false})");
  // Only growth is required, not an exact number of saves.
  EXPECT_GT(Prefs::SaveCount(), saves);  // on disk when it returns
  // The cloud argument defaults to false, so this announcement carries no mark.
  SaveLoadSystem::SaveJson("raw", "{}");
  EXPECT_EQ(announced, (std::vector<std::string>{R"(settings={"music":false} cloud)", "raw={}"}));
  Reopen();
  EXPECT_EQ(Stored("settings"), R"({"music":false})");
}

TEST_F(StoredValueTest, StoredListCopyToFillsFromTheIndexAndWritesNothing) {
  StoredList<int> list("numbers");
  list.Add(1);
  list.Add(2);
  list.Add(3);
  // Taken after the adds, which write, so the final comparison covers CopyTo alone.
  const auto writes = Prefs::WriteCount();

  struct Case {
    size_t size, index;
    bool copied;
    std::vector<int> after;
  };
  // A copy needs index + 3 <= size: 2 + 3 fits in 5 but not in 4. Slots outside the copied range
  // keep their zeros, and a refused copy leaves the array untouched.
  const Case cases[] = {
      {3, 0, true, {1, 2, 3}},
      {5, 2, true, {0, 0, 1, 2, 3}},
      {5, 1, true, {0, 1, 2, 3, 0}},
      {4, 2, false, {0, 0, 0, 0}},  // does not fit: nothing copied
      {2, 0, false, {0, 0}},
      {3, 7, false, {0, 0, 0}},  // index past the end
  };
  for (const Case& c : cases) {
    std::vector<int> array(c.size, 0);
    EXPECT_EQ(list.CopyTo(array, c.index), c.copied) << c.size << " " << c.index;
    EXPECT_EQ(array, c.after) << c.size << " " << c.index;
  }
  StoredList<int> empty("none");
  std::vector<int> none;
  // Nothing to copy into no space still succeeds, since 0 + 0 <= 0.
  EXPECT_TRUE(empty.CopyTo(none, 0));
  EXPECT_EQ(Prefs::WriteCount(), writes);
}

}  // namespace
