#include "screens/levelend/LevelCompleteUIProvider.h"

#include "core/boot/ILevelsManager.h"
#include "core/services/Service.h"
#include "core/ui/UIContainer.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace Core::UI::Level {

using ::Infrastructure::Services::Service;
using ::Infrastructure::UI::UIContainer;

namespace {
GameLevelsManager* LevelsManager(const char* request) {
  if (!Service::Has<GameLevelsManager>()) {
    engine::Debug::LogError(std::string("LevelCompleteUIProvider: ") + request +
                            ": no level manager is registered; the stage does not end.");
    return nullptr;
  }
  return &Service::Get<GameLevelsManager>();
}
}  // namespace

void LevelCompleteUIProvider::ManualAwake() {
  instance = this;
  Publish(this, this);
  // Assigning a subscription releases the one it held, so a second awake does not double the
  // handlers (each request would otherwise end the stage twice).
  failRequest = LevelFailRequest.Subscribe([] { OnLevelFailRequest(); });
  completeRequest = LevelCompleteRequest.Subscribe([] { OnLevelCompleteRequest(); });
  reviveRequest = LevelReviveRequest.Subscribe([] { OnLevelReviveRequest(); });
}

void LevelCompleteUIProvider::InternalShowScreen(float levelRewardMultiplier, bool isLevelFailed) {
  if (levelCompleteScreen) return;
  if (levelCompleteScreenPrefab == nullptr) {
    engine::Debug::LogError("LevelCompleteUIProvider: no level-end screen template; nothing is shown.");
    return;
  }
  LevelCompleteScreen* screen = engine::Instantiate(levelCompleteScreenPrefab);
  levelCompleteScreen = screen;
  screen->Show(levelRewardMultiplier, isLevelFailed);
  // A screen that a request already removed inside its Show is not registered.
  if (levelCompleteScreen.Get() == screen) UIContainer::RegisterUI(generalOrder, screen);
}

void LevelCompleteUIProvider::InternalHideScreen() {
  LevelCompleteScreen* screen = levelCompleteScreen.Get();
  if (screen == nullptr) return;
  // Forgotten first: a show request raised from the hide finds no screen and may open a new one.
  levelCompleteScreen.Reset();
  engine::Ref<LevelCompleteScreen> closing(screen);
  screen->Hide([closing] {
    if (LevelCompleteScreen* s = closing.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
  });
}

void LevelCompleteUIProvider::OnLevelFailRequest() {
  if (GameLevelsManager* m = LevelsManager("LevelFailRequest")) m->LevelFailed();
}

void LevelCompleteUIProvider::OnLevelCompleteRequest() {
  if (GameLevelsManager* m = LevelsManager("LevelCompleteRequest")) m->LevelCompleted();
}

void LevelCompleteUIProvider::OnLevelReviveRequest() { GameLevelsManager::ChangeLevelState(LevelState::Revive); }

}  // namespace Core::UI::Level
