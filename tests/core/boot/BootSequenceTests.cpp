// The boot from the boot scene's creation to the first level load, recorded frame by frame.
#include "core/boot/GameLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/AdsProvider.h"
#include "core/boot/ILevelsManager.h"
#include "core/boot/InitializationQueue.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/saves/PersistentData.h"
#include "core/services/LoadingScreen.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"
#include "tests/core/ads/FakeAds.h"

namespace BootTest {

// Shared by the services, the behaviours and the tests below, so the order of calls across all of
// them can be compared as one list. SetUp empties it for each test.
std::vector<std::string> trace;
// The frame number is part of each entry, so comparing the trace checks when a step happened as
// well as its order.
void Record(const std::string& what) { trace.push_back("frame " + std::to_string(engine::Time::frameCount()) + ": " + what); }

// Base of services whose creation leaves an entry under the name given to Create, such as S1.
// Destruction leaves none, so teardown does not disturb the trace.
class RecordingService : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  void OnServiceCreated() override { Record("created " + name); }
  void OnServiceDestroyed() override {}
};
class FirstBootService : public RecordingService {
 public:
  static constexpr std::string_view TypeName = "BootTest.FirstBootService";
};
class MainService : public RecordingService {
 public:
  static constexpr std::string_view TypeName = "BootTest.MainService";
};

/// Stands in for the levels manager: registered in the main list, records the level load.
class Levels : public engine::DataAsset, public Infrastructure::Services::IService, public Core::Level::ILevelsManager {
 public:
  static constexpr std::string_view TypeName = "BootTest.Levels";
  void OnServiceCreated() override {
    Record("created " + name);
    // Instance is static and would outlive this object, so TearDown sets it back to null.
    Instance = this;
  }
  void OnServiceDestroyed() override {}
  void LoadCurrentLevel() override { Record("LoadCurrentLevel"); }
};

// Records the moment its manual awake is called, which the boot is expected to do after the boot
// services and before the main ones.
class AwakeOwner : public engine::Behaviour, public Core::Infrastructure::IManualAwakeOwner {
 public:
  void ManualAwake() override { Record("manual awake " + gameObject()->name); }
};
// Records its manual start, expected once the main services exist and before the level is loaded.
class StartOwner : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  void ManualStart() override { Record("manual start " + gameObject()->name); }
};

}  // namespace BootTest

namespace {

using namespace BootTest;
using Core::Infrastructure::GameLoader;
using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::SceneLoader;
using Infrastructure::Services::ServiceLocator;

// Owns the service assets and the fake ads setup for a boot. SetUp fills the two service lists but
// creates no scene, so a test can still change settings, lists or the SDK flag before it calls
// LoadBootScene.
struct BootSequenceTest : ::testing::Test {
  engine::TestWorld world;
  std::unique_ptr<ServiceLocator> locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
  std::unique_ptr<FirstBootService> first = engine::DataAsset::Create<FirstBootService>("S1");
  std::unique_ptr<PersistentData> persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  std::unique_ptr<SceneLoader> sceneLoader = engine::DataAsset::Create<SceneLoader>("SceneLoader");
  std::unique_ptr<AdsProvider> ads = engine::DataAsset::Create<AdsProvider>("AdsProvider");
  std::unique_ptr<MainService> main = engine::DataAsset::Create<MainService>("S3");
  std::unique_ptr<Levels> levels = engine::DataAsset::Create<Levels>("Levels");
  FakeAds* fakeAds = nullptr;
  engine::CanvasGroup* cover = nullptr;
  SceneEntryPoint* entryPoint = nullptr;
  std::string folder;

  void SetUp() override {
    trace.clear();
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    // The flag is static and would otherwise carry over from a test that had set it.
    HalvoraSpace::HalvoraManager::initialized = false;
    auto fake = std::make_unique<FakeAds>();
    // The plain pointer is taken before ownership moves to the SDK, so tests can still read the
    // recorded calls.
    fakeAds = fake.get();
    HalvoraSpace::Halvora::SetAds(std::move(fake));
    locator->bootInitializationQueueServices = {{first.get()}, {persistent.get()}, {sceneLoader.get()}, {ads.get()}};
    // S1 appears in the boot list as well; the repetition checks that a service already registered
    // is not created twice.
    locator->initializationQueueServices = {{main.get()}, {first.get()}, {levels.get()}};
  }
  void TearDown() override {
    Core::Level::ILevelsManager::Instance = nullptr;
    HalvoraSpace::Halvora::SetAds(nullptr);
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  /// Builds the boot scene the way content does: every field set before anything wakes up.
  void LoadBootScene() {
    engine::Scene scene = engine::SceneManager::CreateScene("Boot");
    engine::SceneManager::SetActiveScene(scene);
    auto root = engine::GameObject::CreateTemplate("Boot");

    auto screen = engine::GameObject::CreateTemplate("LoadingScreen");
    cover = screen->AddComponent<engine::CanvasGroup>();
    // Starts invisible, so an alpha of 1 later on proves that the boot itself showed the loading
    // screen.
    cover->alpha = 0;
    auto* loadingScreen = screen->AddComponent<Core::Infrastructure::LoadingScreen>();
    loadingScreen->content = cover;

    auto entry = engine::GameObject::CreateTemplate("BootEntryPoint");
    auto* queue = entry->AddComponent<Core::Infrastructure::InitializationQueue>();
    entryPoint = entry->AddComponent<SceneEntryPoint>();
    // The entry point is set to manual and disabled, so it does not run its queue on waking up.
    // The boot has to enable it and run it once the services it depends on are ready.
    entryPoint->manualInvoke = true;
    entryPoint->initializationQueue = queue;
    entryPoint->SetEnabled(false);
    auto awake = engine::GameObject::CreateTemplate("O1");
    awake->AddComponent<AwakeOwner>();
    auto start = engine::GameObject::CreateTemplate("O2");
    start->AddComponent<StartOwner>();
    // The queue gets plain pointers. They stay valid after the moves below, because moving a
    // unique_ptr hands over ownership without moving the object itself.
    queue->manualAwakeOwnersEditor = {awake.get()};
    queue->manualStartOwnersEditor = {start.get()};

    auto loaderObject = engine::GameObject::CreateTemplate("GameLoader");
    auto* loader = loaderObject->AddComponent<GameLoader>();
    loader->serviceLocator = locator.get();
    loader->sceneLoader = sceneLoader.get();
    loader->loadingScreen = loadingScreen;
    loader->sceneEntryPoint = entryPoint;

    engine::SceneManager::AddRoot(scene, std::move(screen));
    engine::SceneManager::AddRoot(scene, std::move(awake));
    engine::SceneManager::AddRoot(scene, std::move(start));
    engine::SceneManager::AddRoot(scene, std::move(entry));
    // The loader is added last, when the screen and the entry point it refers to are already in
    // the scene.
    engine::SceneManager::AddRoot(scene, std::move(loaderObject));
  }
};

TEST_F(BootSequenceTest, EverythingHappensInTheFrameTheSdkIsFirstSeenInitialized) {
  // Both settings start at values the boot has to change, so the checks after loading cannot pass
  // by default.
  engine::Input::SetMultiTouchEnabled(true);
  engine::Time::setTimeScale(0.5f);
  LoadBootScene();
  // The game's engine settings and the loading screen are up at once.
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_FLOAT_EQ(cover->alpha, 1);
  EXPECT_TRUE(cover->blocksRaycasts);

  // The SDK finishes its start-up in frame 20, well after the 0.1 s wait.
  for (int frame = 1; frame <= 30; ++frame) {
    // Set before the step, so frame 20 is the first in which the loader can see it. In frames 1 to
    // 19 the trace must stay empty even though the 0.1 s wait ended long before.
    if (frame == 20) HalvoraSpace::HalvoraManager::initialized = true;
    world.Step();
    if (frame < 20) {
      EXPECT_TRUE(trace.empty()) << "frame " << frame;
    }
  }
  // The awake owner comes between the two service lists and the start owner after both, and all of
  // it falls in a single frame.
  const std::vector<std::string> expected = {
      "frame 20: created S1",
      "frame 20: manual awake O1",
      "frame 20: created S3",
      "frame 20: created Levels",
      "frame 20: manual start O2",
      "frame 20: LoadCurrentLevel",
  };
  EXPECT_EQ(trace, expected);
  EXPECT_TRUE(entryPoint->enabled());

  // Each registration is logged once, in list order; the duplicate of S1 is skipped silently.
  std::vector<std::string> registered;
  // PersistentData, SceneLoader and AdsProvider leave nothing in the trace, so their registration
  // is checked through the log.
  for (const std::string& line : engine::Debug::Texts(engine::LogType::Log))
    if (line.find("Service registered") != std::string::npos) registered.push_back(line);
  // Four boot services and three main ones, less the repeated S1, make 6.
  ASSERT_EQ(registered.size(), 6u);
  const char* order[] = {"S1", "PersistentData", "SceneLoader", "AdsProvider", "S3", "Levels"};
  for (size_t i = 0; i < registered.size(); ++i) EXPECT_NE(registered[i].find(order[i]), std::string::npos) << i;
}

TEST_F(BootSequenceTest, ASdkReadyBeforeTheFirstWaitEndsBootsWhenTheWaitEnds) {
  HalvoraSpace::HalvoraManager::initialized = true;
  LoadBootScene();
  int bootFrame = 0;
  // Stops at the first step that records anything, so bootFrame is the frame in which the boot
  // ran; the limit of 20 keeps a boot that does not start from looping on.
  for (int frame = 1; frame <= 20 && trace.empty(); ++frame) {
    world.Step();
    bootFrame = frame;
  }
  // 0.1 s at 60 frames per second: the wait ends in frame 6 (6 x 1/60 >= 0.1).
  EXPECT_EQ(bootFrame, 6);
  EXPECT_EQ(trace.back(), "frame 6: LoadCurrentLevel");
  // Not a debug configuration: the debug panel's trigger keeps its default.
  EXPECT_FALSE(debug_panel::DebugPanel::IsOpenTriggerEnabled());
}

TEST_F(BootSequenceTest, ADebugConfigurationShowsTheDebugPanelTriggerWhenTheSdkIsReady) {
  HalvoraSpace::HalvoraRemoteConfig::debug = true;
  LoadBootScene();
  // Ten frames are about 0.167 s, so the 0.1 s wait is over and only the missing SDK still holds
  // the boot back.
  world.RunFrames(10);
  EXPECT_FALSE(debug_panel::DebugPanel::IsOpenTriggerEnabled());  // the SDK is not ready yet
  EXPECT_TRUE(trace.empty());
  HalvoraSpace::HalvoraManager::initialized = true;
  world.Step();
  EXPECT_TRUE(debug_panel::DebugPanel::IsOpenTriggerEnabled());
  EXPECT_EQ(trace.back(), "frame 11: LoadCurrentLevel");
}

TEST_F(BootSequenceTest, StartBannerOnAFreshInstallAfterItsDelayInGameTime) {
  HalvoraSpace::HalvoraManager::initialized = true;
  LoadBootScene();
  // The boot ends in frame 6, and the banner's delay is measured from the game time at that point.
  world.RunFrames(6);
  ASSERT_FALSE(trace.empty());
  const float enteredAt = engine::Time::time();
  auto banners = [&] { return std::count(fakeAds->calls.begin(), fakeAds->calls.end(), "ShowBanner"); };

  world.RunSeconds(5);
  engine::Time::setTimeScale(0);
  world.RunSeconds(20);  // paused: the delay does not advance
  EXPECT_EQ(banners(), 0);
  engine::Time::setTimeScale(1);
  // With the 5 s from before the pause this makes 9.9 s of game time, just short of the 10 s
  // delay. Counting the 20 s of pause would have shown the banner already.
  world.RunSeconds(4.9);
  EXPECT_EQ(banners(), 0);
  ASSERT_TRUE(world.RunUntil([&] { return banners() == 1; }, 30));
  // The delay can only be noticed on a frame, so the banner may come up to one frame late.
  EXPECT_NEAR(engine::Time::time() - enteredAt, 10, 1.0 / 60 + 1e-3);
  // A further 30 s shows that the start banner is requested once and not repeated.
  world.RunSeconds(30);
  EXPECT_EQ(banners(), 1);
}

TEST_F(BootSequenceTest, NoStartBannerPastLevelOneOrWhenSwitchedOff) {
  for (int variant = 0; variant < 2; ++variant) {
    // The framework has already run SetUp once, so it is undone first and then repeated. Each
    // variant thus gets its own data folder, an empty trace and a new fake that has no calls
    // recorded yet.
    TearDown();
    SetUp();
    HalvoraSpace::HalvoraManager::initialized = true;
    if (variant == 0) {
      // A stored level of 2 stands for a player who is past the first level; it has to be in the
      // preferences before the boot loads the saved data.
      engine::Prefs::SetString("game_level", R"({"currentValue":2,"uniqueID":"game_level"})");
    } else {
      ads->remoteData.isStartBannerEnabled = false;
    }
    LoadBootScene();
    // Twice the 10 s delay, so a banner that was merely late would be caught. The trace check
    // after it makes sure the boot really ran.
    world.RunSeconds(20);
    EXPECT_FALSE(trace.empty());
    EXPECT_EQ(std::count(fakeAds->calls.begin(), fakeAds->calls.end(), "ShowBanner"), 0) << variant;
  }
}

TEST_F(BootSequenceTest, AFailingServiceStopsTheBootWhereItFails) {
  struct Broken : engine::DataAsset, Infrastructure::Services::IService {
    void OnServiceCreated() override { throw std::runtime_error("broken service"); }
    void OnServiceDestroyed() override {}
  };
  auto broken = engine::DataAsset::Create<Broken>("Broken");
  // The failing service sits between S3 and Levels, so the trace shows that services before it are
  // created and those after it are not.
  locator->initializationQueueServices = {{main.get()}, {broken.get()}, {levels.get()}};
  HalvoraSpace::HalvoraManager::initialized = true;
  LoadBootScene();
  world.RunSeconds(1);
  // Nothing follows S3: no Levels, no manual start of O2 and no level load.
  EXPECT_EQ(trace, (std::vector<std::string>{"frame 6: created S1", "frame 6: manual awake O1", "frame 6: created S3"}));
  // The exception does not escape from the world's step. Its text ends up in the error log, and
  // the loading screen stays up because the boot did not finish.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "broken service"));
  EXPECT_FLOAT_EQ(cover->alpha, 1);
}

}  // namespace
