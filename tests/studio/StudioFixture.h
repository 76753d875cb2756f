/*
 * Runs the studio packages in a simulated world that moves only when a test steps it, and resets
 * the static state those packages share with the SDK. The base fixture owns the world, the data
 * folder and the reward handler. The two derived fixtures each wire up a manager with its window,
 * using one common window builder. A test first sets the configuration, level and files, then
 * builds the rig, then runs frames, because the rig's components wake at the end of the build.
 * Results are read from the objects, the recorded Java calls, the log and the reward handler.
 */
#pragma once
// A fresh world for the studio packages: a new data folder, the publisher SDK marked as started
// with an empty remote configuration (tests fill in the texts they need), the default fake Java
// side, HTTP answers in the frame after the request, a fake reward handler, and rigs that build
// the promotion and invite managers with their windows the way their object templates do.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/input/Links.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/video/RenderTexture.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/http/HttpClient.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/crosspromo/HalvoraCrossPromoFileManager.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"
#include "studio/crosspromo/HalvoraCrossPromoResourcesSetter.h"
#include "studio/crosspromo/HalvoraCrossPromoSaveLoadSystem.h"
#include "studio/crosspromo/HalvoraCrossPromoUI.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowAnimation.h"
#include "studio/discord/HalvoraDiscordManager.h"
#include "studio/discord/HalvoraDiscordUI.h"
#include "studio/discord/HalvoraDiscordWindowAnimation.h"
#include "studio/discord/HalvoraDiscrodSaveLoadSystem.h"
#include "studio/rewards/IRewardHandler.h"
#include "studio/windows/WindowFreeze.h"
#include "tests/support/TestPng.h"

namespace studiotest {

using engine::GameObject;
using engine::bridge::FakeJava;
using HalvoraSpace::HalvoraManager;
using Wexlor::HalvoraExternals::IRewardHandler;
using Wexlor::HalvoraExternals::RewardPayment;
namespace CP = Wexlor::HalvoraExternals::CrossPromo;
namespace DC = Wexlor::HalvoraExternals::Discord;

/// Pays from memory: each id once, or nothing while `available` is false.
struct FakeRewardHandler : IRewardHandler {
  // The amount paid under each id. An id found here is what makes a second payment be refused.
  std::map<std::string, int> paid;
  // The sum of what was really paid, so a double payment shows up as too large a total.
  int credited = 0;
  // Counts every request, including those refused or already paid.
  int calls = 0;
  bool available = true;
  // Availability is checked first, so while it is off even a paid id answers NotPaid, and no mark
  // is left to block a later try. For example, paying 50 twice under one id gives Paid and then
  // AlreadyPaid, with credited at 50 and calls at 2.
  RewardPayment PayOnce(const std::string& rewardId, int reward) override {
    ++calls;
    if (!available) return RewardPayment::NotPaid;
    if (paid.count(rewardId) != 0) return RewardPayment::AlreadyPaid;
    paid[rewardId] = reward;
    credited += reward;
    return RewardPayment::Paid;
  }
};

// One analytics event as it reached the Java side, reduced to the two values that tests compare.
struct SentEvent {
  std::string name;
  std::string context;
};

// A value of another type gives an empty string instead of an exception.
inline std::string Text(const engine::bridge::JavaValue& v) {
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

/// The objects of a promotion or invite window.
struct WindowParts {
  // These pointers are borrowed: the struct frees nothing, and they are of use only while the
  // world that holds the objects exists.
  engine::CanvasGroup* content = nullptr;
  engine::CanvasGroup* background = nullptr;
  engine::Button* action = nullptr;  // play now, or join
  engine::Button* close = nullptr;
  engine::Text* rewardText = nullptr;
  GameObject* rewardIcon = nullptr;
  GameObject* rewardEffect = nullptr;
  engine::CanvasGroup* rewardHolder = nullptr;
  // Just the numbered items. The reward holder lies in the same body but is kept apart, as the
  // animation takes it separately.
  std::vector<GameObject*> bodyItems;
};

// Rebuilds the shared state before each case, so cases do not depend on the order in which they
// run.
class StudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    // One frame is a sixtieth of a second, so 60 frames make about one second of game time.
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    dataDir = engine::Application::UseTemporaryDataPath();
    engine::Application::SetProductName("Space Cats: Arena");
    FakeJava::Reset();
    engine::http::HttpClient::SetWaitForResults(true);
    engine::Links::ClearRecord();
    // The SDK values are set once the world exists, the same order that NewWorld keeps.
    HalvoraManager::initialized = true;
    HalvoraManager::remoteConfig = HalvoraSpace::RemoteGameConfig{};
    HalvoraManager::halvoraSavedSettings = HalvoraSpace::HalvoraSavedSettings{};
    // Both save systems start after the data path has changed, so they begin with the new folder
    // and not with that of an earlier case.
    CP::HalvoraCrossPromoSaveLoadSystem::Initialize();
    DC::HalvoraDiscrodSaveLoadSystem::Initialize();
    // Keeps a download that gets no answer from holding up a test for long.
    CP::HalvoraCrossPromoFileManager::downloadTimeoutSeconds = 1;
    // The managers keep being pointed at a member of this fixture, so TearDown has to take the
    // pointer back before the fixture is destroyed.
    CP::HalvoraCrossPromoManager::SetRewardHandler(&rewards);
    DC::HalvoraDiscordManager::SetRewardHandler(&rewards);
  }
  void TearDown() override {
    // The world ends first, so objects that are being destroyed can still reach the reward
    // handler.
    world.reset();
    CP::HalvoraCrossPromoManager::SetRewardHandler(nullptr);
    DC::HalvoraDiscordManager::SetRewardHandler(nullptr);
    HalvoraManager::initialized = false;
    // Time scale and volume are global. They are put back in case a test ends with the game still
    // slowed, stopped or muted.
    engine::Time::setTimeScale(1);
    engine::AudioListener::SetVolume(1);
  }

  static void SetLevel(int level) { HalvoraManager::halvoraSavedSettings.level = level; }
  /// A new world, as a new launch of the game on the same device and data folder: the publisher
  /// SDK has started again with the same configuration and saved level, and the device has the
  /// same apps installed.
  void NewWorld() {
    // Copied by value before the old world goes, then written back after the new one is made. The
    // data folder is left as it is, so saved files carry over. A rig built earlier belongs to the
    // old world and has to be built again before its pointers are used.
    const HalvoraSpace::RemoteGameConfig config = HalvoraManager::remoteConfig;
    const HalvoraSpace::HalvoraSavedSettings saved = HalvoraManager::halvoraSavedSettings;
    const std::set<std::string> installed = FakeJava::installedPackages;
    // Needed although the next line assigns a new world: the assignment alone would construct the
    // new world while the old one still existed.
    world.reset();
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    HalvoraManager::remoteConfig = config;
    HalvoraManager::halvoraSavedSettings = saved;
    HalvoraManager::initialized = true;
    FakeJava::installedPackages = installed;
  }
  void Frames(int n) { world->RunFrames(n); }
  void Seconds(double s) { world->RunSeconds(s); }
  /// The player leaves the game and comes back.
  void LeaveAndReturn() {
    // Both messages are sent with no frame between them, so the code under test sees the return at
    // once.
    engine::World::SendApplicationPause(true);
    engine::World::SendApplicationPause(false);
  }

  // Builds the list anew from the recorded Java calls, in the order they were made. The first
  // argument is the name and the second a JSON text; an event without a context gets an empty one.
  static std::vector<SentEvent> Events() {
    std::vector<SentEvent> out;
    for (const FakeJava::Call& c : FakeJava::CallsTo("SendEvent")) {
      engine::JsonValue body = engine::JsonValue::parse(Text(c.args[1]));
      out.push_back(SentEvent{Text(c.args[0]), body.value("context", std::string())});
    }
    return out;
  }
  // Order and repeats are kept, so comparing with a full list also catches an event that was sent
  // twice.
  static std::vector<std::string> EventNames() {
    std::vector<std::string> out;
    for (const SentEvent& e : Events()) out.push_back(e.name);
    return out;
  }
  // Counts log lines and not occurrences: a line that holds the fragment twice adds 1.
  static int CountLog(std::string_view fragment) {
    int n = 0;
    for (const engine::LogEntry& e : engine::Debug::Lines()) n += e.text.find(fragment) != std::string::npos;
    return n;
  }

  // A null parent puts the object at the top level.
  static GameObject* UiObject(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
  }
  /// The window's objects under `window`, wired into the animation component.
  template <class Animation>
  WindowParts BuildWindow(GameObject* window, Animation* animation, int bodyItemCount) {
    // Builds the tree first, then hands its parts to the animation. The result gives the same
    // parts to the caller, who wires them into the UI component.
    WindowParts p;
    p.background = UiObject("Background", window)->AddComponent<engine::CanvasGroup>();
    GameObject* content = UiObject("Content", window);
    p.content = content->AddComponent<engine::CanvasGroup>();
    // Both groups start without taking input, as in a window that has not been opened.
    for (engine::CanvasGroup* group : {p.background, p.content}) {
      group->interactable = false;
      group->blocksRaycasts = false;
    }
    GameObject* panel = UiObject("Panel", content);
    GameObject* header = UiObject("Header", panel);
    GameObject* body = UiObject("Body", panel);
    GameObject* bottom = UiObject("Bottom", panel);
    // The names count from zero, so two items are Item0 and Item1.
    for (int i = 0; i < bodyItemCount; ++i) p.bodyItems.push_back(UiObject("Item" + std::to_string(i), body));
    GameObject* holder = UiObject("RewardHolder", body);
    p.rewardHolder = holder->AddComponent<engine::CanvasGroup>();
    p.rewardIcon = UiObject("RewardIcon", holder);
    p.rewardText = UiObject("RewardText", holder)->AddComponent<engine::Text>();
    p.rewardEffect = UiObject("RewardEffect", holder);
    p.action = UiObject("Action", bottom)->AddComponent<engine::Button>();
    p.close = UiObject("Close", bottom)->AddComponent<engine::Button>();
    // The template asks nothing of the animation class but these field names, so the promotion and
    // the invite window share this code. Renaming a field in one of the two classes breaks the
    // build here.
    animation->content = p.content;
    animation->background = p.background;
    animation->header = header->GetComponent<engine::RectTransform>();
    animation->bottom = bottom->GetComponent<engine::RectTransform>();
    animation->panel = panel->GetComponent<engine::RectTransform>();
    // Items are appended, so a component passed in twice would hold them double.
    for (GameObject* item : p.bodyItems) animation->bodyItems.push_back(item->transform());
    animation->rewardHolder = p.rewardHolder;
    return p;
  }

  // Held by pointer so that NewWorld can end one world and start another within a test.
  std::unique_ptr<engine::TestWorld> world;
  std::string dataDir;
  // Belongs to the fixture and not to the world, so ids paid before NewWorld still count as paid
  // after it.
  FakeRewardHandler rewards;
};

/// The cross-promotion manager and its window, as the object template lays them out.
struct PromoRig {
  // Borrowed pointers, filled by BuildPromo and null until then.
  GameObject* root = nullptr;
  CP::HalvoraCrossPromoManager* manager = nullptr;
  CP::HalvoraCrossPromoUI* ui = nullptr;
  CP::HalvoraCrossPromoWindowAnimation* animation = nullptr;
  CP::HalvoraCrossPromoResourcesSetter* setter = nullptr;
  engine::VideoPlayer* video = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* logo = nullptr;
  // Owned by the rig while the video player holds a plain pointer to it. TearDown ends the world
  // before the fixture's members are destroyed, so the texture outlives the player.
  std::unique_ptr<engine::RenderTexture> texture = engine::RenderTexture::Create("PromoVideo", 512, 512);
  WindowParts parts;
};

// Adds the promotion manager to the base. Its set-up builds nothing, so a test can fill in the
// record and the files before it calls BuildPromo.
class PromoFixture : public StudioFixture {
 protected:
  /// Builds the rig (inactive while it is wired, then activated, as a copied template wakes).
  void BuildPromo(int bodyItems = 3) {
    promo.root = GameObject::Create("[HalvoraCrossPromoManager]");
    // In an active object a component could wake as soon as it is added, with its fields still
    // null.
    promo.root->SetActive(false);
    promo.manager = promo.root->AddComponent<CP::HalvoraCrossPromoManager>();
    GameObject* window = UiObject("Window", promo.root);
    promo.ui = window->AddComponent<CP::HalvoraCrossPromoUI>();
    promo.animation = window->AddComponent<CP::HalvoraCrossPromoWindowAnimation>();
    promo.setter = window->AddComponent<CP::HalvoraCrossPromoResourcesSetter>();
    promo.parts = BuildWindow(window, promo.animation, bodyItems);
    GameObject* video = UiObject("Video", promo.parts.content->gameObject());
    promo.video = video->AddComponent<engine::VideoPlayer>();
    promo.video->targetTexture = promo.texture.get();
    promo.icon = UiObject("Icon", promo.parts.content->gameObject())->AddComponent<engine::Image>();
    promo.logo = UiObject("Logo", promo.parts.content->gameObject())->AddComponent<engine::Image>();
    CP::HalvoraCrossPromoUI& ui = *promo.ui;
    // The UI and the animation get the same content and background groups, so a change made by one
    // is seen by the other.
    ui.windowAnimation = promo.animation;
    ui.content = promo.parts.content;
    ui.background = promo.parts.background;
    // The common window's action button serves as "play now" here.
    ui.playNowButton = promo.parts.action;
    ui.closeButton = promo.parts.close;
    ui.videoPlayer = promo.video;
    ui.rewardText = promo.parts.rewardText;
    ui.rewardIconHolder = promo.parts.rewardIcon->transform();
    ui.getRewardEffect = promo.parts.rewardEffect;
    ui.titleText = UiObject("Title", promo.parts.content->gameObject())->AddComponent<engine::Text>();
    ui.descriptionText = UiObject("Description", promo.parts.content->gameObject())->AddComponent<engine::Text>();
    promo.setter->icon = promo.icon;
    promo.setter->logo = promo.logo;
    // The same player that the UI holds: what the setter loads into it is what the window plays.
    promo.setter->videoPlayer = promo.video;
    engine::DontDestroyOnLoad(promo.root);
    // The wiring has to be complete above this line, because the components wake here and may read
    // their fields at once.
    promo.root->SetActive(true);
  }

  /// Puts the creative files of `name` in the data folder, as an earlier run would have left them.
  void PlaceCreatives(const std::string& name) const {
    // The name is a prefix: "other_v1" gives other_v1_icon.png. The icon is 8 by 8 and the logo 16
    // by 8, so the two can be told apart by size. The video holds plain text, which is enough to
    // test that the file is found but not that it plays.
    engine::Files::WriteAtomic(dataDir + "/" + name + "_icon.png", testsupport::MakePng(8, 8));
    engine::Files::WriteAtomic(dataDir + "/" + name + "_logo.png", testsupport::MakePng(16, 8));
    engine::Files::WriteAtomic(dataDir + "/" + name + "_video.mp4", "video bytes");
  }

  PromoRig promo;
};

/// The invite manager and its window.
struct DiscordRig {
  GameObject* root = nullptr;
  DC::HalvoraDiscordManager* manager = nullptr;
  DC::HalvoraDiscordUI* ui = nullptr;
  DC::HalvoraDiscordWindowAnimation* animation = nullptr;
  WindowParts parts;
};

// The counterpart for the invite window, which has no video, icon or logo and therefore no files
// to place.
class DiscordFixture : public StudioFixture {
 protected:
  void BuildDiscord() {
    discord.root = GameObject::Create("[HalvoraDiscordManager]");
    // Kept inactive until the wiring is done, for the same reason as in BuildPromo.
    discord.root->SetActive(false);
    discord.manager = discord.root->AddComponent<DC::HalvoraDiscordManager>();
    GameObject* window = UiObject("Window", discord.root);
    discord.ui = window->AddComponent<DC::HalvoraDiscordUI>();
    discord.animation = window->AddComponent<DC::HalvoraDiscordWindowAnimation>();
    // The item count is fixed at two here, whereas BuildPromo lets the test choose.
    discord.parts = BuildWindow(window, discord.animation, 2);
    DC::HalvoraDiscordUI& ui = *discord.ui;
    ui.windowAnimation = discord.animation;
    ui.content = discord.parts.content;
    ui.background = discord.parts.background;
    // The common action button becomes the one that joins.
    ui.discordButton = discord.parts.action;
    ui.closeButton = discord.parts.close;
    ui.rewardText = discord.parts.rewardText;
    ui.rewardIconHolder = discord.parts.rewardIcon->transform();
    ui.getRewardEffect = discord.parts.rewardEffect;
    engine::DontDestroyOnLoad(discord.root);
    // Wakes the manager and its window, so the configuration a test needs should be in place
    // before BuildDiscord is called.
    discord.root->SetActive(true);
  }

  DiscordRig discord;
};

}  // namespace studiotest
