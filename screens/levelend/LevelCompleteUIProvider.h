#pragma once
// The level-end screen's provider (a data asset set up by the stage scenes' initialization
// queue): creates the one LevelCompleteScreen in the UI layer generalOrder, removes it, and turns
// the screen's requests into the level manager's calls:
//   LevelCompleteRequest -> GameLevelsManager::LevelCompleted()
//   LevelFailRequest     -> GameLevelsManager::LevelFailed()
//   LevelReviveRequest   -> GameLevelsManager::ChangeLevelState(LevelState::Revive)
// Its manual awake may run again (every stage scene runs it): each request is handled once,
// whatever the number of awakes.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/ILevelCompleteUIProvider.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/levelend/LevelCompleteScreen.h"

namespace Core::UI::Level {

class LevelCompleteUIProvider : public engine::DataAsset,
                                public Core::Infrastructure::IManualAwakeOwner,
                                public ILevelCompleteUIProvider {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.LevelCompleteUIProvider";

  int generalOrder = 1;
  LevelCompleteScreen* levelCompleteScreenPrefab = nullptr;

  static LevelCompleteUIProvider* Instance() { return instance.Get(); }
  /// The live screen, or null.
  static LevelCompleteScreen* Screen() { return levelCompleteScreen.Get(); }

  void ManualAwake() override;

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("levelCompleteScreenPrefab", levelCompleteScreenPrefab);
  }

 protected:
  void InternalShowScreen(float levelRewardMultiplier, bool isLevelFailed) override;
  void InternalHideScreen() override;
  bool InternalIsScreenShown() const override { return levelCompleteScreen.Get() != nullptr; }

 private:
  static void OnLevelFailRequest();
  static void OnLevelCompleteRequest();
  static void OnLevelReviveRequest();

  engine::Subscription failRequest;
  engine::Subscription completeRequest;
  engine::Subscription reviveRequest;
  static inline engine::Ref<LevelCompleteUIProvider> instance;
  static inline engine::Ref<LevelCompleteScreen> levelCompleteScreen;
};

}  // namespace Core::UI::Level
