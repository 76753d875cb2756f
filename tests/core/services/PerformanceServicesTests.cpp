// The game's services seen by the adaptive performance controller: the stored quality level,
// the ad and level-load events, and the controller found and woken by a scene's initialization
// queue.
#include "core/services/PerformanceServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/ads/AdsProvider.h"
#include "core/boot/InitializationQueue.h"
#include "core/saves/PersistentData.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/World.h"
#include "platform/engine/input/QualitySettings.h"
#include "studio/performance/AdaptivePerformanceController.h"

namespace {

using namespace Infrastructure::Services;
using Wexlor::Perfomance::AdaptivePerformanceController;
using Wexlor::Perfomance::IPerformanceServices;

// Creates a locator and a PersistentData asset but registers nothing until a test calls Boot, so a
// test can also look at the services while no stored data is available.
struct PerformanceServicesTest : ::testing::Test {
  engine::TestWorld world;
  std::unique_ptr<ServiceLocator> locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
  std::unique_ptr<PersistentData> persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  std::string folder;

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    folder = engine::Application::UseTemporaryDataPath();
  }
  void TearDown() override {
    // Services are destroyed while the locator is still the current instance. The static pointer
    // is cleared afterwards, because the locator it names dies with this fixture.
    locator->DestroyAllServices();
    ServiceLocator::Instance = nullptr;
    engine::Prefs::Close();
    // With an error_code argument remove_all reports a failure through ec instead of throwing, so
    // a folder that cannot be removed does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Boot() {
    locator->bootInitializationQueueServices = {{persistent.get()}};
    // Init comes before the registration, because a service registered earlier is refused with an
    // error. The null callback means nobody waits for the end of the queue.
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
  }
};

TEST_F(PerformanceServicesTest, TheStoredQualityLevelAndTheEventsAreTheCoreOnes) {
  IPerformanceServices* services = IPerformanceServices::Instance;  // plugged in by the core's registration
  ASSERT_NE(services, nullptr);
  engine::QualitySettings::SetQualityLevel(1);
  EXPECT_EQ(services->GetQualitySettings(), 1);  // no PersistentData yet: the level in use
  Boot();
  // The engine still had level 1 set by this test, so the 2 comes from PersistentData and not from
  // the level in use.
  EXPECT_EQ(services->GetQualitySettings(), 2);
  services->SetQualitySettings(0);
  EXPECT_EQ(persistent->general->qualitySettings.value(), 0);
  // The new level reaches the stored text within the same call, with no separate save step.
  EXPECT_NE(engine::Prefs::GetString("quality_settings").find("\"currentValue\":0"), std::string::npos);
  // Comparing addresses proves that these are the very same event objects, so a handler added
  // through the interface hears what the ads and the scene loader raise.
  EXPECT_EQ(&services->OnInterstitialStart(), &AdsProvider::OnInterstitialStart);
  EXPECT_EQ(&services->OnInterstitialEnd(), &AdsProvider::OnInterstitialEnd);
  EXPECT_EQ(&services->OnRewardedStart(), &AdsProvider::OnRewardedStart);
  EXPECT_EQ(&services->OnRewardedEnd(), &AdsProvider::OnRewardedEnd);
  EXPECT_EQ(&services->OnLevelLoadStart(), &SceneLoader::OnLevelLoadStart);
  EXPECT_EQ(&services->OnLevelLoadEnd(), &SceneLoader::OnLevelLoadEnd);
}

TEST_F(PerformanceServicesTest, TheInitializationQueueWakesTheControllerWhichPausesDuringALevelLoad) {
  Boot();
  // Differs from the 2 seen after a plain Boot, so finding level 1 below shows that the stored
  // choice was used.
  persistent->general->qualitySettings.SetValue(1);
  engine::GameObject* controllerObject = engine::GameObject::Create("AdaptivePerformance");
  auto* controller = controllerObject->AddComponent<AdaptivePerformanceController>();
  engine::GameObject* entry = engine::GameObject::Create("EntryPoint");
  auto* queue = entry->AddComponent<Core::Infrastructure::InitializationQueue>();
  // The list takes the game object, not the component; the queue finds the controller on it.
  queue->manualAwakeOwnersEditor = {controllerObject};
  queue->ManualAwake();
  ASSERT_NE(controller->CurrentPreset(), nullptr);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  // The event is raised by hand and no scene is loaded, so the pause and the resume depend on
  // these two events alone.
  SceneLoader::OnLevelLoadStart();
  EXPECT_FALSE(controller->IsRecorded());
  SceneLoader::OnLevelLoadEnd();
  EXPECT_TRUE(controller->IsRecorded());
}

}  // namespace
