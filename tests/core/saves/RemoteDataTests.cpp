/*
 * Checks how JSON text from a remote configuration is laid over values authored in code. A record
 * names its fields once in Fields, and a visitor uses that list to match JSON members. Members
 * that are present and well typed replace the authored values, and everything else is kept, with
 * faults logged under a tag. The second half covers the way back: writing a record as text,
 * copying it to the clipboard and reading it again.
 */
#include "core/saves/RemoteDataBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace {

using engine::Debug;
using engine::LogType;

/// A feature with an authored record, as the remote-tunable services keep one.
class TunedFeature : public IRemoteDataHandler {
 public:
  struct RemoteData : RemoteDataBase {
    bool isStartBannerEnabled = true;
    float showBannerDelay = 10;
    int completeLevelsToInterstitial = 3;
    std::vector<int> levelsOrder = {1, 2, 3};
    // The strings are the JSON member names, so renaming one cuts the link to texts already in
    // use.
    template <class V>
    void Fields(V& v) {
      v("isStartBannerEnabled", isStartBannerEnabled);
      v("showBannerDelay", showBannerDelay);
      v("completeLevelsToInterstitial", completeLevelsToInterstitial);
      v("levelsOrder", levelsOrder);
    }
  };
  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;
  std::string remoteText;  // the feature's text of the remote configuration

  // The argument is ignored; the feature passes its own switch, text and record, and "AdsData"
  // becomes the tag in logged errors.
  void HandleRemoteData(RemoteDataBase* = nullptr) override {
    OverwriteFromRemote(isOverwriteDataFromRemote, remoteText, remoteData, "AdsData");
  }
};

class RemoteDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
  }
  TunedFeature feature;
};

TEST_F(RemoteDataTest, MembersPresentReplaceTheAuthoredValues) {
  // The unknown member is skipped without an error, and the array replaces the list as a whole:
  // {1, 2, 3} becomes {4}.
  feature.remoteText = R"({"completeLevelsToInterstitial":5,"zzz":1,"levelsOrder":[4]})";
  feature.HandleRemoteData();
  EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 5);
  EXPECT_EQ(feature.remoteData.levelsOrder, std::vector<int>{4});
  EXPECT_TRUE(feature.remoteData.isStartBannerEnabled);
  EXPECT_EQ(feature.remoteData.showBannerDelay, 10.0f);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(RemoteDataTest, SwitchClearOrEmptyTextKeepsTheDefaults) {
  // With the switch off, even a valid text must not reach the record.
  feature.isOverwriteDataFromRemote = false;
  feature.remoteText = R"({"completeLevelsToInterstitial":5})";
  feature.HandleRemoteData();
  EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 3);
  feature.isOverwriteDataFromRemote = true;
  feature.remoteText = "";
  feature.HandleRemoteData();
  EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 3);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(RemoteDataTest, BadTextsAreLoggedWithTheTagAndChangeNothingTheyTouch) {
  // The first text holds a good member before it breaks off, so taking members over while still
  // parsing would let the 5 through. The other two are valid JSON but not objects.
  const char* texts[] = {R"({"completeLevelsToInterstitial":5,)", R"([1,2])", R"("text")"};
  for (const char* text : texts) {
    Debug::ClearCapture();
    feature.remoteText = text;
    feature.HandleRemoteData();
    EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 3) << text;
    ASSERT_EQ(Debug::Count(LogType::Error), 1u) << text;
    // rfind with position 0 matches only at the beginning, so this tests for a prefix.
    EXPECT_EQ(Debug::Texts(LogType::Error)[0].rfind("[REMOTECONFIG] AdsData: ", 0), 0u) << Debug::Texts(LogType::Error)[0];
  }
  Debug::ClearCapture();
  // Here the text parses and the faults lie in single members, so each is judged alone: the 4 is
  // taken, while one bad element rejects the whole list.
  feature.remoteText = R"({"showBannerDelay":"soon","completeLevelsToInterstitial":4,"levelsOrder":[1,"x"]})";
  feature.HandleRemoteData();
  EXPECT_EQ(feature.remoteData.showBannerDelay, 10.0f);
  EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 4);
  EXPECT_EQ(feature.remoteData.levelsOrder, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Debug::Count(LogType::Error), 2u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "showBannerDelay"));
}

}  // namespace

namespace {

// Passing its own type to RemoteDataRecord lets GetJson find these fields when it is called
// through the base.
struct Tuning : RemoteDataRecord<Tuning> {
  bool isEnabled = true;
  float delay = 2.5f;
  int64_t bigNumber = 9007199254740993;  // beyond double precision
  std::vector<int> order = {1, 2};
  template <class V>
  void Fields(V& v) {
    v("isEnabled", isEnabled);
    v("delay", delay);
    v("bigNumber", bigNumber);
    v("order", order);
  }
};

TEST_F(RemoteDataTest, GetJsonWritesTheRecordsOwnFieldsCompactly) {
  Tuning t;
  const RemoteDataBase& base = t;  // through the base, as a tool holding any record would
  // Members come in the order of Fields. The big number is 2^53 + 1, which would end in 2 if it
  // passed through a double.
  EXPECT_EQ(base.GetJson(), R"({"isEnabled":true,"delay":2.5,"bigNumber":9007199254740993,"order":[1,2]})");
  t.order.clear();
  EXPECT_EQ(base.GetJson(), R"({"isEnabled":true,"delay":2.5,"bigNumber":9007199254740993,"order":[]})");
  // Every feature's record writes its own fields too.
  TunedFeature::RemoteData plain;
  // RemoteData derives straight from RemoteDataBase, without RemoteDataRecord, and so yields an
  // empty object.
  EXPECT_EQ(static_cast<const RemoteDataBase&>(plain).GetJson(), "{}");
}

TEST_F(RemoteDataTest, CopyJsonPutsTheTextOnTheClipboardCompactOrIndented) {
  Tuning t;
  t.CopyJson();
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer, t.GetJson());
  t.CopyJson(true);
  // A reference to the clipboard text itself, so another copy before the checks below would change
  // what they read.
  const std::string& pretty = engine::GUIUtility::systemCopyBuffer;
  EXPECT_NE(pretty.find("\n    \"isEnabled\": true,"), std::string::npos) << pretty;
  EXPECT_NE(pretty.find("\"bigNumber\": 9007199254740993"), std::string::npos) << pretty;
  // The indented text reads back to the same record.
  Tuning back;
  // Two fields are moved off their defaults first; otherwise a read that did nothing would pass as
  // well.
  back.delay = 0;
  back.order = {};
  EXPECT_TRUE(RemoteDataBase::SetJson(pretty, back));
  EXPECT_EQ(back.GetJson(), t.GetJson());
}

TEST_F(RemoteDataTest, SetJsonLaysTheTextOverTheObjectGiven) {
  Tuning t;
  TunedFeature::RemoteData other;
  // The object passed is the one changed, not the record called through.
  EXPECT_TRUE(t.SetJson(R"({"showBannerDelay":4,"unknown":1})", other));
  EXPECT_FLOAT_EQ(other.showBannerDelay, 4.0f);
  EXPECT_EQ(other.completeLevelsToInterstitial, 3);  // absent: kept
  EXPECT_FLOAT_EQ(t.delay, 2.5f);
  // Faulty texts are logged and change nothing they touch.
  EXPECT_FALSE(RemoteDataBase::SetJson("{broken", t));
  // The text is valid JSON, but a single member of the wrong type is enough for a false result.
  EXPECT_FALSE(RemoteDataBase::SetJson(R"({"delay":"soon"})", t));
  EXPECT_FLOAT_EQ(t.delay, 2.5f);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "[REMOTECONFIG]"));
  EXPECT_TRUE(RemoteDataBase::SetJson("", t));
}

}  // namespace
