#include "app/AutoplayTutorial.h"

#include "app/AutoplayErrands.h"

#include <string>

#include "app/Autoplay.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/tutorial/unmask/UnmaskUIProvider.h"

namespace app {

namespace {

using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Core::MainMenu::MenuUIProvider;
using Core::Shop::ShopUIProvider;

struct State {
  /// What the bot is looking at, and for how many frames.
  const engine::Object* seen = nullptr;
  int frames = 0;
  const engine::Object* givenUp = nullptr;
  int presses = 0;
  /// Frames since the bot last pressed something for the tutorial (counting from the press).
  int sincePress = -1;
};

State& S() {
  static State state;
  return state;
}

/// Counts the frames `object` has been in view (from 1).
int Watch(const engine::Object* object) {
  State& s = S();
  if (s.seen != object) {
    s.seen = object;
    s.frames = 0;
  }
  return ++s.frames;
}

/// The button to press for `target`: the element when it is a button, else the first active
/// button inside it.
engine::GameObject* ButtonOf(engine::GameObject* target) {
  if (target == nullptr || target->GetComponent<engine::Button>() != nullptr) return target;
  for (engine::Button* b : target->GetComponentsInChildren<engine::Button>())
    if (b->gameObject()->activeInHierarchy()) return b->gameObject();
  return target;
}

bool Press(engine::GameObject* target, const std::string& what) {
  if (target == nullptr) return false;
  // The object itself, not the first one found at its path (rows and cards share paths).
  if (!engine::EventSystem::Click(target).clicked) return false;
  const std::string path = target->Path();
  ++S().presses;
  S().sincePress = 0;
  engine::Debug::Log("Autoplay: " + what + path + ".");
  return true;
}

/// Closes the pop-up `screen` once it has settled; true while it is up.
bool ClosePopUp(engine::Behaviour* screen, int settle) {
  if (screen == nullptr || screen->IsDestroyed()) return false;
  if (Watch(screen) < settle) return true;
  engine::GameObject* close = nullptr;
  for (engine::Button* b : screen->gameObject()->GetComponentsInChildren<engine::Button>())
    if (b->gameObject()->activeInHierarchy()) close = b->gameObject();  // the last one: the close button
  if (Press(close, "closed the " + screen->gameObject()->name + " with ")) S().frames = 0;
  return true;
}

}  // namespace

AutoplayTutorial::Next AutoplayTutorial::Step() {
  State& s = S();
  if (s.sincePress >= 0) ++s.sincePress;
  if (Core::UIUnmaskScreen* spotlight = Core::UnmaskUIProvider::UnmaskScreen()) {
    Core::UnmaskUIProvider* provider = Core::UnmaskUIProvider::Instance();
    if (provider == nullptr || !provider->IsDisplayed()) return Next::Wait;  // fading out
    if (s.givenUp == spotlight) return Next::Menu;
    engine::Transform* target = Core::UnmaskUIProvider::TargetTransform();
    if (target == nullptr) return Next::Wait;
    engine::GameObject* button = ButtonOf(target->gameObject());
    if (button->name == Autoplay::PlayButtonName) return Next::Play;
    const int frames = Watch(spotlight);
    if (frames < SettleFrames) return Next::Wait;
    if (Press(button, "followed the spotlight to ")) {
      s.seen = nullptr;
      return Next::Wait;
    }
    if (frames > MaxFrames) {
      s.givenUp = spotlight;
      engine::Debug::LogWarning("Autoplay: the spotlight points at '" + button->Path() +
                                "', which cannot be pressed; it is left.");
      return Next::Menu;
    }
    return Next::Wait;
  }
  if (ClosePopUp(MenuUIProvider::talentsUnlock.Get(), SettleFrames)) return Next::Wait;
  if (ClosePopUp(InventoryUIProvider::inventoryUnlockScreen.Get(), SettleFrames)) return Next::Wait;
  if (ClosePopUp(ShopUIProvider::shopUnlockScreen.Get(), SettleFrames)) return Next::Wait;
  // An open lootbox is looked at, then closed, before anything else in the menu: a visit to the
  // inventory or Play over it would leave it open under the next screens (and the shop's
  // introduction waits for it to close). The errands close the one they claimed themselves.
  if (Core::Shop::LootboxScreen* box = ShopUIProvider::lootboxScreen.Get()) {
    if (AutoplayErrands::OwnsLootbox()) return Next::Menu;
    if (Watch(box) >= LootboxFrames) {
      engine::Button* close = box->closeButton.Get();
      if (close != nullptr && Press(close->gameObject(), "closed the lootbox with ")) s.frames = 0;
    }
    return Next::Wait;
  }
  // Right after a tutorial press the next step may take a moment (a fade, a scroll): the bot
  // waits for it before it goes on with the menu.
  if (s.sincePress >= 0 && s.sincePress < QuietFrames) return Next::Wait;
  s.sincePress = -1;
  return Next::Menu;
}

void AutoplayTutorial::Reset() { S() = State{}; }

int AutoplayTutorial::Presses() { return S().presses; }

}  // namespace app
