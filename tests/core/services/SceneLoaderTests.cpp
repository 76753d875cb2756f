/*
 * Runs the scene loader against small registered scenes in simulated time and checks the order of
 * a load: start event, screen up, old levels unloaded, new level woken and started, end event,
 * then the fade. Scene owners, loader events, unloads and the screen all append to one shared
 * trace, so their relative order can be compared as a list. The loader is wired to its screen by
 * hand in the fixture, without a service locator. Further tests cover refused, chained and failed
 * loads.
 */
#include "core/services/SceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/InitializationQueue.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/services/CoroutineRunner.h"
#include "core/services/LoadingScreen.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using Core::Infrastructure::IManualAwakeOwner;
using Core::Infrastructure::IManualStartOwner;
using Core::Infrastructure::LoadingScreen;
using engine::Debug;
using engine::GameObject;
using engine::LogType;
using engine::SceneManager;
using Infrastructure::Services::SceneLoader;

// Global because the scene owners write to it as well as the fixture; SetUp empties it for the
// next test.
std::vector<std::string> trace;

/// Records its scene's manual awake and start.
class LevelOwner : public engine::Behaviour, public IManualAwakeOwner, public IManualStartOwner {
 public:
  void ManualAwake() override { trace.push_back(gameObject()->scene().name() + ".awake"); }
  void ManualStart() override { trace.push_back(gameObject()->scene().name() + ".start"); }
};

/// A level scene: an entry point whose queue awakens and starts one owner.
void RegisterLevel(const std::string& name) {
  // The builder runs when the scene is loaded, so loading a name again makes fresh objects.
  SceneManager::RegisterScene(name, [](engine::Scene s) {
    auto owner = GameObject::CreateTemplate("Owner");
    owner->AddComponent<LevelOwner>();
    auto root = GameObject::CreateTemplate("EntryPoint");
    root->AddComponent<SceneEntryPoint>();
    auto* queue = root->AddComponent<Core::Infrastructure::InitializationQueue>();
    // The raw pointers are taken here because the move below leaves owner empty.
    queue->manualAwakeOwnersEditor = {owner.get()};
    queue->manualStartOwnersEditor = {owner.get()};
    SceneManager::AddRoot(s, std::move(owner));
    SceneManager::AddRoot(s, std::move(root));
    return true;
  });
}

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    trace.clear();
    // Static, so an earlier test's first load would leave it set.
    HalvoraSpace::HalvoraManager::isLoadTimeAlreadySent = false;
    // Stands for the scene the game starts in; the loads below leave it in place beside the level.
    SceneManager::CreateScene("Boot");
    GameObject* screenObject = GameObject::Create("LoadingScreen");
    group = screenObject->AddComponent<engine::CanvasGroup>();
    bar = screenObject->AddComponent<engine::Image>();
    screen = screenObject->AddComponent<LoadingScreen>();
    screen->content = group;
    screen->progressBar = bar;
    loader->loadingScreen = screen;
    loader->OnServiceCreated();
    for (const char* name : {"A", "B", "C"}) RegisterLevel(name);
    subs += SceneLoader::OnLevelLoadStart.Subscribe([] { trace.push_back("load start"); });
    // The screen's opacity goes into the entry itself, which shows whether it was still covering
    // at the moment the event fired.
    subs += SceneLoader::OnLevelLoadEnd.Subscribe([this] { trace.push_back("load end, alpha " + std::to_string(group->alpha)); });
    // Lists the scenes that remain, so the trace also shows the order of the unloads.
    subs += SceneManager::sceneUnloaded.Subscribe([this](engine::Scene) { trace.push_back("unloaded, left " + Names()); });
    subs += screen->OnComplete.Subscribe([] { trace.push_back("screen off"); });
  }
  std::string Names() {
    std::string names;
    // Joins with commas and no leading one: Boot and B give "Boot,B".
    for (const std::string& n : SceneNames()) names += (names.empty() ? "" : ",") + n;
    return names;
  }
  std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).name());
    return names;
  }
  // Goes straight to the scene manager, past the loader, so several levels can be open at once
  // with no start event and no screen. One step is enough to finish it.
  void LoadAdditive(const char* name) {
    SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    world.Step();
  }

  // Members are destroyed in reverse order: the subscriptions go before the world, and the loader
  // goes last.
  std::unique_ptr<SceneLoader> loader = engine::DataAsset::Create<SceneLoader>("SceneLoader");
  engine::TestWorld world{0.1};
  engine::SubscriptionSet subs;
  engine::CanvasGroup* group = nullptr;
  engine::Image* bar = nullptr;
  LoadingScreen* screen = nullptr;
};

TEST_F(SceneLoaderTest, ALoadReplacesEveryLevelSceneBehindTheScreen) {
  LoadAdditive("A");
  LoadAdditive("B");
  trace.clear();
  // Made transparent by hand, so the 1.0 expected below must come from Load.
  group->alpha = 0;
  loader->Load("C");
  // Load raises the start event and shows the screen before it returns; the scene work waits for
  // later frames.
  EXPECT_EQ(trace, std::vector<std::string>{"load start"});
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.15f);
  ASSERT_TRUE(world.RunUntil([] { return !trace.empty() && trace.back().starts_with("load end"); }, 100));
  // Both old levels are gone before C wakes, and the end event comes after C has started, with the
  // screen still opaque.
  EXPECT_EQ(trace, (std::vector<std::string>{"load start", "unloaded, left Boot,B", "unloaded, left Boot", "C.awake", "C.start",
                                             "load end, alpha 1.000000"}));
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "C"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
  EXPECT_FALSE(loader->IsLoading());
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(SceneLoaderTest, FirstLoadIsReportedOnce) {
  loader->Load("A");
  world.RunFrames(10);
  const auto lines = Debug::Texts(LogType::Log);
  int reports = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("<color=#808080><Log first load time: ") && line.ends_with(" seconds.</color>")) ++reports;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(HalvoraSpace::HalvoraManager::isLoadTimeAlreadySent);
  EXPECT_FALSE(loader->isFirstLoad);
  loader->Load("B");
  world.RunFrames(10);
  // The captured log is not cleared between the loads, so this count covers both of them and must
  // still be 1.
  reports = 0;
  for (const std::string& line : Debug::Texts(LogType::Log)) reports += line.find("first load time") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(SceneLoaderTest, TheScreenFadesOutAfterTheLoadInRealTime) {
  engine::Time::setTimeScale(0);  // a load started while the game is paused still uncovers
  loader->Load("A");
  ASSERT_TRUE(world.RunUntil([] { return !trace.empty() && trace.back().starts_with("load end"); }, 100));
  // Unscaled time goes on while the time scale is 0, so the fade is measured from here on that
  // clock.
  const double hideAt = engine::Time::unscaledTimeAsDouble();
  std::vector<std::pair<double, float>> alphas;
  // The condition doubles as a sampler, storing opacity against time until the screen stops
  // blocking input.
  world.RunUntil([&] {
    alphas.push_back({engine::Time::unscaledTimeAsDouble() - hideAt, group->alpha});
    return !group->blocksRaycasts;
  }, 100);
  // Opaque for the 0.5 s delay, then a 0.5 s fade; then switched off.
  for (auto [t, alpha] : alphas) {
    if (t < 0.5 - 1e-6) {
      EXPECT_EQ(alpha, 1.0f) << t;
    }
  }
  // 0.5 s of delay plus 0.5 s of fade ends at 1.0 s, with one 0.1 s frame of tolerance.
  EXPECT_NEAR(alphas.back().first, 1.0, 0.1 + 1e-6);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_EQ(trace.back(), "screen off");
}

TEST_F(SceneLoaderTest, ProgressIsShownWhileTheSceneLoads) {
  // Stretches the load over several frames, so the bar can be sampled on the way.
  SceneManager::operationFrames = 4;
  std::vector<float> fills;
  loader->Load("A");
  fills.push_back(bar->fillAmount());
  world.RunUntil([&] {
    fills.push_back(bar->fillAmount());
    return !trace.empty() && trace.back().starts_with("load end");
  }, 100);
  ASSERT_GE(fills.size(), 3u);
  // The bar may stand still between two samples but must not move back.
  for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
  EXPECT_FLOAT_EQ(fills.front(), 0.15f);
  EXPECT_GT(fills.back(), 0.15f);
}

TEST_F(SceneLoaderTest, BarValuesMapOntoItsVisibleRange) {
  // Progress outside 0 to 1 is clamped before it is mapped: 2 fills the bar like 1, and -1 stays
  // on the floor like 0.
  const std::pair<float, float> cases[] = {{0, 0.15f}, {0.5f, 0.575f}, {1, 1}, {2, 1}, {-1, 0.15f}};
  for (auto [progress, fill] : cases) {
    screen->UpdateProgress(progress);
    EXPECT_FLOAT_EQ(bar->fillAmount(), fill) << progress;
  }
}

TEST_F(SceneLoaderTest, ASecondLoadWhileOneRunsIsRefused) {
  loader->Load("A");
  EXPECT_TRUE(loader->IsLoading());
  // A refused load returns an empty handle, which converts to false, and the load of A goes on
  // undisturbed.
  EXPECT_FALSE(static_cast<bool>(loader->Load("B")));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "the load of B is refused"));
  world.RunFrames(10);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "A"}));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "load start"), 1);
  // Once it has ended, a new load is taken, also from a listener of the end event.
  engine::Subscription chain = SceneLoader::OnLevelLoadEnd.Subscribe([this] {
    // This runs inside the end event of B, so the loader must already count as idle by then or C
    // would be refused. The name check stops the chain: when C ends, the active scene is C and
    // nothing more is loaded.
    if (SceneManager::GetActiveScene().name() == "B") loader->Load("C");
  });
  loader->Load("B");
  world.RunFrames(20);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "C"}));
}

TEST_F(SceneLoaderTest, AShowDuringTheFadeKeepsTheScreenUp) {
  loader->Load("A");
  ASSERT_TRUE(world.RunUntil([] { return !trace.empty() && trace.back().starts_with("load end"); }, 100));
  // The delay takes 0.5 s of this, which leaves the fade about one frame in.
  world.RunFrames(6);  // 0.6 s: the fade has begun
  EXPECT_LT(group->alpha, 1.0f);
  loader->Load("B");
  world.RunFrames(3);
  // Had the old fade kept running, these three frames would have carried it on and the opacity
  // would be below 1.
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(SceneLoaderTest, AnUnknownSceneEndsTheLoadWithAnError) {
  loader->Load("Nowhere");
  world.RunFrames(5);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Nowhere"));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "load start"), 1);
  // The failure must also release the busy state; otherwise the load of A below would be refused.
  EXPECT_FALSE(loader->IsLoading());
  loader->Load("A");
  world.RunFrames(10);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "A"}));
}

TEST_F(SceneLoaderTest, RunnerIsPersistentAndRoutinesOnIt) {
  auto& runner = Core::Infrastructure::CoroutineRunner::Instance();
  EXPECT_EQ(runner.gameObject()->name, "Coroutine Runner");
  EXPECT_EQ(&Core::Infrastructure::CoroutineRunner::Instance(), &runner);
  // Kept outside the level scenes, so replacing a level does not take the runner, and the load
  // running on it, away.
  EXPECT_EQ(runner.gameObject()->scene(), SceneManager::PersistentScene());
  loader->Load("A");
  world.RunFrames(10);
  EXPECT_TRUE(engine::Alive(&runner));
}

}  // namespace
