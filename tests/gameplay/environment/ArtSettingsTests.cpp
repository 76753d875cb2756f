// Environment themes by level block and pass, announcements, and the two changers.
#include <gtest/gtest.h>

#include "gameplay/environment/ArtSettingMaterialChanger.h"
#include "gameplay/environment/ArtSettingModelChanger.h"
#include "gameplay/environment/ArtSettingsService.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace {

using Core::EnvironmentSettings::ArtSetting;
using Core::EnvironmentSettings::ArtSettingMaterialChanger;
using Core::EnvironmentSettings::ArtSettingModelChanger;
using Core::EnvironmentSettings::ArtSettingsService;

// The subscription writes into announced through this, so announced is declared before it: members
// are destroyed in reverse order, and the listener is gone before the vector it fills.
struct ArtSettings : LevelsFixture {
  std::unique_ptr<ArtSettingsService> service = engine::DataAsset::Create<ArtSettingsService>("ArtSettingsService");
  std::vector<ArtSetting> announced;
  engine::Subscription changed = ArtSettingsService::OnSettingChanged.Subscribe([this](ArtSetting s) { announced.push_back(s); });

  /// 20 one-stage levels, three themes A=Desert, B=Snow, C=Japan listed out of order.
  void Start(int savedLevel, bool enabled = true) {
    Catalogue(std::vector<int>(20, 1));
    std::vector<int> sequence(20);
    for (int i = 0; i < 20; ++i) sequence[static_cast<size_t>(i)] = i + 1;
    // The sequence is simply 1 to 20, so within the first pass a saved level number and the
    // catalogue level it plays are the same.
    levels->remoteData.levelSequence = sequence;
    // The saved level has to be in place before OnServiceCreated, which already picks and
    // announces a theme for it.
    Boot(savedLevel);
    // With the overwrite off, creation keeps the record filled in by hand below.
    service->isOverwriteDataFromRemote = false;
    service->remoteData.isEnabled = enabled;
    // The service has to sort by the order value, giving Desert, Snow, Japan. Left in this listed
    // order, level 1 would start on Japan.
    service->remoteData.settingsOrders = {{ArtSetting::Japan, 3}, {ArtSetting::Desert, 1}, {ArtSetting::Snow, 2}};
    service->OnServiceCreated();
  }
};

TEST_F(ArtSettings, ThemesStepThroughBlocksOfLevelsAndShiftEveryPass) {
  // Four levels share a theme: (level - 1) / 4 gives block 0 for levels 1 and 4, 1 for level 5 and
  // 2 for level 9, and block 3 at level 13 wraps back to Desert. The second pass is not a plain
  // continuation: level 21 would be block 5 and so Japan, and level 25 block 6 and so Desert, but
  // the table expects Desert and Snow.
  const std::pair<int, ArtSetting> cases[] = {{1, ArtSetting::Desert}, {4, ArtSetting::Desert}, {5, ArtSetting::Snow},
                                              {9, ArtSetting::Japan}, {13, ArtSetting::Desert}, {17, ArtSetting::Snow},
                                              {21, ArtSetting::Desert}, {25, ArtSetting::Snow}};
  Start(1);
  for (auto [level, theme] : cases) {
    // The saved level moves together with the argument because the pass is counted from the saved
    // number; otherwise levels 21 and 25 would be judged as part of the first pass.
    persistent->general->gameLevelIndex.SetValue(level);
    ArtSettingsService::SetSettingForLevel(level);
    EXPECT_EQ(ArtSettingsService::CurrentSetting(), theme) << "level " << level;
  }
}

TEST_F(ArtSettings, OnlyChangesAreAnnouncedExceptWhenSetDirectly) {
  Start(5);
  EXPECT_EQ(announced, std::vector<ArtSetting>{ArtSetting::Snow});
  GameLevelsManager::OnLevelChanged.Invoke(6);
  GameLevelsManager::OnLevelChanged.Invoke(6);
  // Level 6 lies in the same block as level 5, so the theme stays Snow and the only entry is the
  // one made at creation.
  EXPECT_EQ(announced.size(), 1u);
  GameLevelsManager::OnLevelChanged.Invoke(9);
  EXPECT_EQ(announced.back(), ArtSetting::Japan);
  // Japan is already the current theme, yet the direct call announces it again, which makes the
  // list Snow, Japan, Japan.
  ArtSettingsService::SetSetting(ArtSetting::Japan);
  EXPECT_EQ(announced.size(), 3u);
}

TEST_F(ArtSettings, DisabledRulesKeepHillsAndUnusableRulesAreLogged) {
  // With the rules enabled, level 9 would give Japan and level 13 below would give Desert, so
  // staying on Hills shows that both creation and level changes respect the flag.
  Start(9, false);
  EXPECT_EQ(ArtSettingsService::CurrentSetting(), ArtSetting::Hills);
  GameLevelsManager::OnLevelChanged.Invoke(13);
  EXPECT_EQ(ArtSettingsService::CurrentSetting(), ArtSetting::Hills);

  ArtSettingsService::RemoteData broken;
  // A step of zero cannot divide levels into blocks. The answer is -1 because 0 is already a valid
  // index, that of the first theme.
  broken.settingsChangeStep = 0;
  broken.settingsOrders = {{ArtSetting::Snow, 1}};
  EXPECT_EQ(ArtSettingsService::SettingIndexFor(broken, 3, 1), -1);
  broken.settingsChangeStep = 4;
  broken.settingsOrders.clear();
  EXPECT_EQ(ArtSettingsService::SettingIndexFor(broken, 3, 1), -1);
  broken.settingsOrders = {{ArtSetting::Snow, 1}, {ArtSetting::Desert, 2}};
  broken.cycleOrderOffset = -5;
  EXPECT_EQ(ArtSettingsService::SettingIndexFor(broken, 1, 3), 0) << "a negative index is clamped";
}

TEST_F(ArtSettings, EqualOrdersKeepTheirRemoteOrder) {
  // Sorting by order puts setting 5 first and leaves 20 and 15 tied. They must stay as the record
  // lists them, 20 before 15, which a sort that is not stable would not guarantee.
  HalvoraSpace::HalvoraManager::remoteConfig.ArtSettingsData =
      R"({"settingsChangeStep": 1, "settingsOrders": [{"setting": 20, "order": 1}, {"setting": 15, "order": 1}, {"setting": 5, "order": 0}]})";
  Catalogue({1, 1, 1});
  levels->remoteData.levelSequence = {1, 2, 3};
  Boot(1);
  service->OnServiceCreated();
  ASSERT_EQ(ArtSettingsService::Remote().settingsOrders.size(), 3u);
  EXPECT_EQ(ArtSettingsService::Remote().settingsOrders[1].setting, ArtSetting::Berlin);
  EXPECT_EQ(ArtSettingsService::Remote().settingsOrders[2].setting, ArtSetting::Japan);
  EXPECT_EQ(ArtSettingsService::CurrentSetting(), ArtSetting::Desert);
}

TEST_F(ArtSettings, ChangersDressForTheThemeAndFollowChangesWhileEnabled) {
  Start(1);
  auto snow = engine::DataAsset::Create<engine::Material>("Snow");
  auto desert = engine::DataAsset::Create<engine::Material>("Desert");
  auto plain = engine::DataAsset::Create<engine::Material>("Plain");
  engine::GameObject* object = engine::GameObject::Create("Rock");
  // The object stays inactive until both changers have their data, so that SetActive(true) is the
  // moment they first dress it, in the Desert theme of level 1.
  object->SetActive(false);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials({plain.get(), plain.get()});
  auto* materials = object->AddComponent<ArtSettingMaterialChanger>();
  materials->meshRenderer = renderer;
  materials->data = {{ArtSetting::Desert, {desert.get()}}, {ArtSetting::Snow, {snow.get(), snow.get()}}};
  engine::GameObject* hillsModel = engine::GameObject::Create("HillsModel");
  engine::GameObject* snowModel = engine::GameObject::Create("SnowModel");
  auto* models = object->AddComponent<ArtSettingModelChanger>();
  models->data = {{ArtSetting::Hills, {hillsModel}}, {ArtSetting::Snow, {snowModel}}};
  object->SetActive(true);
  // Two plain slots become a single Desert one: the whole material list is replaced, not just the
  // slots that have a counterpart.
  EXPECT_EQ(renderer->GetSharedMaterials(), std::vector<engine::Material*>{desert.get()});
  // Both models were created active, and Desert is not in this changer's data, so dressing has to
  // switch every listed variant off.
  EXPECT_FALSE(hillsModel->activeSelf());
  EXPECT_FALSE(snowModel->activeSelf()) << "a theme the changer does not list shows no variant";
  ArtSettingsService::SetSetting(ArtSetting::Snow);
  EXPECT_EQ(renderer->GetSharedMaterials(), (std::vector<engine::Material*>{snow.get(), snow.get()}));
  EXPECT_TRUE(snowModel->activeSelf());
  object->SetActive(false);
  ArtSettingsService::SetSetting(ArtSetting::Hills);
  EXPECT_TRUE(snowModel->activeSelf()) << "a disabled changer does not follow";
  // The materials changer has no entry for Japan and its object is still inactive, so the Snow
  // materials put on earlier remain.
  ArtSettingsService::SetSetting(ArtSetting::Japan);
  EXPECT_EQ(renderer->GetSharedMaterials(), (std::vector<engine::Material*>{snow.get(), snow.get()}));
}

}  // namespace
