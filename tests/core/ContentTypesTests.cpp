// The core types read from content files, as the boot scene and its assets are authored (the
// test environment registered the core library, as the host does).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/boot/InitializationQueue.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/generation/WeightedGeneratorBase.h"
#include "core/services/InternetConnection.h"
#include "core/services/LoadingScreen.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "core/states/StateParts.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentLoader;
using engine::Debug;
using engine::LogType;

// The loader creates MenuSpawner from JSON, so a test cannot hand it a recorder. It writes here
// instead, and SetUp empties the list so that one test does not see the entries of another.
std::vector<std::string> trace;

// Stands for a scene object that waits for the initialization queue. Its trace entry comes from
// ManualStart alone, so the entry proves that the queue reached it.
class MenuSpawner : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  // Has to match the "$type" text in the scene JSON, which is how the loader finds the class once
  // it is registered.
  static constexpr std::string_view TypeName = "MenuSpawner";
  void ManualStart() override { trace.push_back("menu shown"); }
  // Empty because the component has no authored fields to read.
  template <class V>
  void Fields(V&) {}
};

// Gives each test a content folder of its own on disk, so assets go through real files and the
// real loader.
class ContentTypesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    trace.clear();
    // The process id keeps test processes that run at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("core_content_" + std::to_string(::getpid()));
    fs::create_directories(root);
    ContentLoader::SetRoot(root.string());
    // Must come before BuildScene, which needs the type to create the Menu object's component.
    engine::TypeRegistry::RegisterComponent<MenuSpawner>();
  }
  void TearDown() override {
    ContentLoader::Clear();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(root, ec);
  }
  // The path is relative to root and includes ".json", while Load and "$asset" leave the extension
  // out. The temporary stream closes at the end of its statement, so the file is complete before
  // anything loads it.
  void Write(const std::string& path, const std::string& json) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << json;
  }
  engine::TestWorld world;
  fs::path root;
};

TEST_F(ContentTypesTest, ServicesStatesAndGeneratorsReadFromAssets) {
  Write("data/SceneLoader.json", R"({"$type": "Infrastructure.Services.SceneLoader"})");
  Write("data/InternetConnection.json", R"({"$type": "InternetConnection", "checkDelay": 5})");
  // The second boot entry has a null service on purpose. It must stay in the list as an unset
  // entry, which gives a size of 2 with IsValuesSet false for index 1, and must not log an error.
  Write("data/ServiceLocator.json", R"({"$type": "ServiceLocator",
      "bootInitializationQueueServices": [{"service": {"$asset": "data/SceneLoader"}}, {"service": null}],
      "initializationQueueServices": [{"service": {"$asset": "data/InternetConnection"}}]})");
  Write("states/Idle.json", R"({"$type": "StateData", "transitions": [{"toState": {"$asset": "states/Run"}, "conditions": []}]})");
  Write("states/Run.json", R"({"$type": "StateData"})");
  Write("data/Rarity.json", R"({"$type": "Int_WeightedGenerator",
      "default_DataToGeneration": [{"value": 1, "weight": 60}, {"value": 2, "weight": 40}]})");

  auto* locator = ContentLoader::Load<Infrastructure::Services::ServiceLocator>("data/ServiceLocator");
  ASSERT_NE(locator, nullptr);
  ASSERT_EQ(locator->bootInitializationQueueServices.size(), 2u);
  // Comparing pointers shows that an "$asset" reference and a direct Load give the same instance,
  // not two copies. The idle state's link to states/Run is checked the same way.
  EXPECT_EQ(locator->bootInitializationQueueServices[0].service,
            ContentLoader::Load<Infrastructure::Services::SceneLoader>("data/SceneLoader"));
  EXPECT_FALSE(locator->bootInitializationQueueServices[1].IsValuesSet());
  // The list holds services through a base type, so the cast also proves that "$type" chose the
  // right class. at(0) throws if the list came out empty.
  auto* connection = dynamic_cast<Infrastructure::Services::InternetConnection*>(
      locator->initializationQueueServices.at(0).service);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->checkDelay, 5.0f);

  auto* idle = ContentLoader::Load<Core::States::StateData>("states/Idle");
  ASSERT_NE(idle, nullptr);
  ASSERT_EQ(idle->transitions.size(), 1u);
  EXPECT_EQ(idle->transitions[0].toState, ContentLoader::Load<Core::States::StateData>("states/Run"));

  auto* rarity = ContentLoader::Load<Int_WeightedGenerator>("data/Rarity");
  ASSERT_NE(rarity, nullptr);
  // Weights come back as authored, 60 and 40, not scaled to fractions such as 0.6 and 0.4.
  EXPECT_EQ(rarity->GetGeneratedValues(), (std::vector<std::pair<int, float>>{{1, 60}, {2, 40}}));
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
}

TEST_F(ContentTypesTest, ABootLikeSceneWiresItsQueueAndLoadingScreen) {
  // A "$ref" names an object in the scene, and may name the object it stands in. EntryPoint does
  // so to reach its InitializationQueue, which is listed after the SceneEntryPoint that refers to
  // it, so references cannot depend on component order.
  Write("scenes/Boot.json", R"({"$type": "Scene", "objects": [
      {"name": "LoadingScreen", "components": [
          {"$type": "CanvasGroup"}, {"$type": "Image"},
          {"$type": "LoadingScreen", "content": {"$ref": "LoadingScreen"}, "progressBar": {"$ref": "LoadingScreen"},
           "fadeTime": 0.25}]},
      {"name": "Menu", "components": [{"$type": "MenuSpawner"}]},
      {"name": "EntryPoint", "components": [
          {"$type": "SceneEntryPoint", "manualInvoke": false, "initializationQueue": {"$ref": "EntryPoint"}},
          {"$type": "InitializationQueue", "manualStartOwnersEditor": [{"$ref": "Menu"}]}]}]})");
  engine::Scene scene = engine::SceneManager::CreateScene("Boot");
  ASSERT_TRUE(ContentLoader::BuildScene("scenes/Boot", scene)) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  // With manualInvoke false a single step is enough: the entry point starts its queue, and the
  // queue calls ManualStart on Menu. The exact comparison below also catches a second call.
  world.Step();
  EXPECT_EQ(trace, std::vector<std::string>{"menu shown"});
  auto* screen = engine::GameObject::Find("LoadingScreen")->GetComponent<Core::Infrastructure::LoadingScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->fadeTime, 0.25f);
  EXPECT_NE(screen->content.Get(), nullptr);
  EXPECT_NE(screen->progressBar.Get(), nullptr);
  // Counts from ClearCapture in SetUp, so it covers both building the scene and stepping it.
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
}

}  // namespace
