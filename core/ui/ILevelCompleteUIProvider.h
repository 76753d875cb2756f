#pragma once
// The level-end screen as the rest of the game sees it (the provider lives in screens/, above the
// level flow and the meta game, and derives from this), so the level controller reads
//
//   ILevelCompleteUIProvider::ShowLevelCompleteScreen(1.0f);          // the last stage was won
//   ILevelCompleteUIProvider::ShowLevelFailedScreen(killedShare);     // a stage was lost
//
// and LevelCompleteUIProvider::ShowLevelFailedScreen(...) reads the same from every library.
// `levelRewardMultiplier` is the share of chain units killed (0..1); the screen decides from the
// remote reward rules whether it is used.
//
// The screen ends a stage through the three request events (no arguments), which the provider
// turns into the level manager's calls:
//  - LevelCompleteRequest: closed after a win   -> GameLevelsManager::LevelCompleted().
//  - LevelFailRequest:     closed after a loss  -> GameLevelsManager::LevelFailed().
//  - LevelReviveRequest:   a revive was earned  -> GameLevelsManager::ChangeLevelState(Revive).
// Anyone may subscribe to them.
//
// Every operation forwards to the level-end provider that ran its manual awake last; with none
// (no scene has set it up), it logs an error and does nothing.
#include <string>
#include <string_view>

#include "core/ui/ProviderInstance.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Core::UI::Level {

class ILevelCompleteUIProvider {
 public:
  virtual ~ILevelCompleteUIProvider() = default;

  static inline engine::Event<> LevelCompleteRequest;
  static inline engine::Event<> LevelFailRequest;
  static inline engine::Event<> LevelReviveRequest;

  /// Creates and shows the level-end screen after a win; nothing while a screen exists.
  static void ShowLevelCompleteScreen(float levelRewardMultiplier) {
    if (auto* p = Require("ShowLevelCompleteScreen")) p->InternalShowScreen(levelRewardMultiplier, false);
  }
  /// Creates and shows the level-end screen after a loss (revive step first); nothing while a
  /// screen exists.
  static void ShowLevelFailedScreen(float levelRewardMultiplier) {
    if (auto* p = Require("ShowLevelFailedScreen")) p->InternalShowScreen(levelRewardMultiplier, true);
  }
  /// Hides the screen, unregisters it and destroys it at once; nothing without a screen.
  static void HideLevelCompleteScreen() {
    if (auto* p = Require("HideLevelCompleteScreen")) p->InternalHideScreen();
  }
  /// The same as HideLevelCompleteScreen.
  static void HideLevelFailedScreen() {
    if (auto* p = Require("HideLevelFailedScreen")) p->InternalHideScreen();
  }
  /// True while a level-end screen exists (false with no provider).
  static bool IsScreenShown() {
    ILevelCompleteUIProvider* p = instance.Get();
    return p != nullptr && p->InternalIsScreenShown();
  }

 protected:
  /// Makes `self` (carried by `owner`) the provider every operation forwards to.
  static void Publish(const engine::Object* owner, ILevelCompleteUIProvider* self) { instance.Set(owner, self); }

  virtual void InternalShowScreen(float levelRewardMultiplier, bool isLevelFailed) = 0;
  virtual void InternalHideScreen() = 0;
  virtual bool InternalIsScreenShown() const = 0;

 private:
  static ILevelCompleteUIProvider* Require(std::string_view operation) {
    ILevelCompleteUIProvider* p = instance.Get();
    if (p == nullptr)
      engine::Debug::LogError("LevelCompleteUIProvider." + std::string(operation) +
                              ": no level-end screen provider is set up in this scene; nothing is done.");
    return p;
  }

  static inline Core::UI::Providers::ProviderInstance<ILevelCompleteUIProvider> instance;
};

}  // namespace Core::UI::Level
