#include "app/AutoplayInventory.h"

#include <string>

#include "app/AutoplayPopupTap.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"

namespace app {

namespace {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;

enum class Phase { Done, Open, Visit };

constexpr const char* MergeCompleteName = "InventoryMergeCompleteScreen";

struct State {
  Phase phase = Phase::Done;
  int actions = 0;
  int tries = 0;
};

State& S() {
  static State state;
  return state;
}

bool Press(engine::GameObject* target) {
  // The object itself: the grid's cards share one path, which names the first of them.
  return target != nullptr && engine::EventSystem::Click(target).clicked;
}

/// The button named `name` on the inventory screen when it has work to do (its helper switches
/// it interactable), or null.
engine::GameObject* AutoButton(const char* name) {
  auto* screen = InventoryUIProvider::inventoryScreen.Get();
  if (screen == nullptr) return nullptr;
  engine::GameObject* go = screen->gameObject()->FindChild(std::string("Content/") + name);
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  return button != nullptr && button->interactable && go->activeInHierarchy() ? go : nullptr;
}

void Leave() {
  State& s = S();
  if (Press(engine::GameObject::Find("BattleButton"))) s.phase = Phase::Done;
}

}  // namespace

void AutoplayInventory::OnMenuShown() {
  State& s = S();
  s.phase = InventoryService::IsAvailable() ? Phase::Open : Phase::Done;
  s.actions = 0;
  s.tries = 0;
}

bool AutoplayInventory::Step() {
  State& s = S();
  // A visit that cannot get going (or finish) in time gives way to Play.
  if (s.phase != Phase::Done && ++s.tries > AutoplayInventory::MaxFrames) {
    engine::Debug::LogWarning("Autoplay: the inventory visit did not finish; going on to Play.");
    s.phase = Phase::Done;
  }
  switch (s.phase) {
    case Phase::Done:
      return false;
    case Phase::Open:
      if (InventoryUIProvider::inventoryScreen) s.phase = Phase::Visit;
      else if (Press(engine::GameObject::Find("InventoryButton"))) engine::Debug::Log("Autoplay: opened the inventory.");
      return true;
    case Phase::Visit:
      break;
  }
  if (!InventoryUIProvider::inventoryScreen) {  // the tab went away under the bot
    s.phase = Phase::Done;
    return false;
  }
  if (s.actions >= MaxActions) {
    Leave();
    return true;
  }
  // A merge-complete pop-up covers the screen until it is closed. Tapped where its button shows,
  // while a copy of it takes the tap (AutoplayPopupTap.h): a tap through one that is closing
  // would open the panel of an item in the grid below.
  if (engine::GameObject* popup = engine::GameObject::Find(MergeCompleteName)) {
    if (TapOnPopup(popup->FindChild("Content/Window/CloseButton"), MergeCompleteName).clicked) ++s.actions;
    return true;
  }
  // A button with work to do is pressed once it takes the click (the screen may still be
  // showing); the visit ends when neither has work left.
  for (auto [name, line] : {std::pair{"AutoEquipButton", "Autoplay: equipped the best items."},
                            std::pair{"AutoMergeButton", "Autoplay: merged items."}}) {
    engine::GameObject* button = AutoButton(name);
    if (button == nullptr) continue;
    if (Press(button)) {
      ++s.actions;
      engine::Debug::Log(line);
    }
    return true;
  }
  Leave();
  return true;
}

void AutoplayInventory::Reset() { S() = State{}; }

}  // namespace app
