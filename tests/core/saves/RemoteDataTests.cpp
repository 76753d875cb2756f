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
  feature.remoteText = R"({"completeLevelsToInterstitial":5,"zzz":1,"levelsOrder":[4]})";
  feature.HandleRemoteData();
  EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 5);
  EXPECT_EQ(feature.remoteData.levelsOrder, std::vector<int>{4});
  EXPECT_TRUE(feature.remoteData.isStartBannerEnabled);
  EXPECT_EQ(feature.remoteData.showBannerDelay, 10.0f);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(RemoteDataTest, SwitchClearOrEmptyTextKeepsTheDefaults) {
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
  const char* texts[] = {R"({"completeLevelsToInterstitial":5,)", R"([1,2])", R"("text")"};
  for (const char* text : texts) {
    Debug::ClearCapture();
    feature.remoteText = text;
    feature.HandleRemoteData();
    EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 3) << text;
    ASSERT_EQ(Debug::Count(LogType::Error), 1u) << text;
    EXPECT_EQ(Debug::Texts(LogType::Error)[0].rfind("[REMOTECONFIG] AdsData: ", 0), 0u) << Debug::Texts(LogType::Error)[0];
  }
  Debug::ClearCapture();
  feature.remoteText = R"({"showBannerDelay":"soon","completeLevelsToInterstitial":4,"levelsOrder":[1,"x"]})";
  feature.HandleRemoteData();
  EXPECT_EQ(feature.remoteData.showBannerDelay, 10.0f);
  EXPECT_EQ(feature.remoteData.completeLevelsToInterstitial, 4);
  EXPECT_EQ(feature.remoteData.levelsOrder, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Debug::Count(LogType::Error), 2u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "showBannerDelay"));
}

}  // namespace
