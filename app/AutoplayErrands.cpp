/*
 * Walks the menu errands as a state machine held in one process-wide State and advanced by one
 * Step call per frame. Idle picks an errand through NextErrand, talents before the shop, and a
 * finished errand returns to Idle so the next can be picked. When none is left, Back returns to
 * the battle tab and Done lets the caller go on to Play. Begin re-arms the machine for a new menu.
 */
#include "app/AutoplayErrands.h"

#include <string>

#include "core/services/Service.h"
#include "core/ui/IMenuUIProvider.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/shop/ShopService.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "screens/menu/MenuTabButton.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/talents/TalentsScreen.h"

namespace app {

namespace {

using Core::MainMenu::MenuUIProvider;
using Core::Shop::ShopUIProvider;
using Infrastructure::Services::Service;

enum class Step : int { Idle, OpenTalents, SelectTalent, BuyTalent, OpenShop, ClaimLootbox, WaitLootbox, CloseLootbox, Back, Done };

// The tried flags limit each errand to one attempt per menu; the two counters outlive Begin and
// are cleared by Reset.
struct State {
  Step step = Step::Idle;
  int frames = 0;  // frames spent on the current step
  bool talentsTried = false;
  bool shopTried = false;
  int talentsBought = 0;
  int lootboxesClaimed = 0;
  int targetTalent = -1;
};

State& S() {
  static State s;
  return s;
}

// Every change of step goes through here, because the waits and the give-up limit count frames
// from the start of the current step.
void Go(Step next) {
  S().step = next;
  S().frames = 0;
}

/// Clicks the button through the event system; after a second of refusals presses it directly.
bool Press(engine::Button* button) {
  // A missing or inactive button counts as not pressed, so callers simply try again on the next
  // frame.
  if (button == nullptr || !button->gameObject()->activeInHierarchy()) return false;
  // The button itself, not the first object found at its path: the talent rows share one path.
  const engine::ClickResult click = engine::EventSystem::Click(button->gameObject());
  if (click.clicked) return true;
  // This counts the step's frames, not the refusals: if the button first appears at frame 80 and
  // refuses the click, it is pressed directly at once.
  if (S().frames < 60) return false;
  engine::Debug::Log("Autoplay: " + button->gameObject()->Path() + " cannot be clicked (" + click.reason +
                     "); pressed directly.");
  button->Press();
  return true;
}

engine::Button* TabButton(Core::MainMenu::MenuTabButton* tab) {
  return tab != nullptr ? tab->gameObject()->GetComponent<engine::Button>() : nullptr;
}

bool CanBuyTalent() {
  if (!TalentService::IsAvailable() || !Service::Has<ResourcesData>() || MenuUIProvider::TalentsTab() == nullptr) return false;
  const Consumable cost = TalentService::GetTalentCost(TalentService::TargetTalentIndex());
  return Service::Get<ResourcesData>().HasValue(cost.type, cost.value);
}

bool CanClaimLootbox() {
  if (!ShopService::IsAvailable() || !Service::Has<ShopService>()) return false;
  // Any state but Timer counts as claimable, so a claim may still yield nothing; WaitLootbox
  // handles that.
  return Service::Get<ShopService>().GetAdLootboxState(false) != ShopService::AdLootboxState::Timer;
}

Core::MainMenu::Talents::TalentsScreen* Talents() {
  return dynamic_cast<Core::MainMenu::Talents::TalentsScreen*>(MenuUIProvider::TalentsTab());
}

/// The next errand, or Back when none is left.
void NextErrand() {
  State& s = S();
  if (!s.talentsTried && CanBuyTalent()) return Go(Step::OpenTalents);
  // Also set when the talent is not affordable, so coins gained later in this menu do not reopen
  // the errand.
  s.talentsTried = true;
  if (!s.shopTried && CanClaimLootbox()) return Go(Step::OpenShop);
  s.shopTried = true;
  Go(Step::Back);
}

}  // namespace

void AutoplayErrands::Begin() {
  State& s = S();
  s.talentsTried = false;
  s.shopTried = false;
  Go(Step::Idle);
}

void AutoplayErrands::Reset() { S() = State{}; }
int AutoplayErrands::TalentsBought() { return S().talentsBought; }
int AutoplayErrands::LootboxesClaimed() { return S().lootboxesClaimed; }

bool AutoplayErrands::OwnsLootbox() {
  using Steps = decltype(State::step);  // the member function Step hides the enum's name here
  const Steps step = S().step;
  return step == Steps::WaitLootbox || step == Steps::CloseLootbox;
}

bool AutoplayErrands::Step() {
  State& s = S();
  ++s.frames;
  // A step that never completes gives up after 10 s of frames at 60 fps; the bot moves on.
  if (s.step != Step::Idle && s.step != Step::Done && s.frames > 600) {
    engine::Debug::LogWarning("Autoplay: a menu errand did not finish; it is left.");
    s.talentsTried = s.shopTried = true;
    // The switch below runs the new step in this same call. Back gets its own 600 frames and then
    // ends in Done, so a stuck tab cannot hold Play forever.
    Go(s.step == Step::Back ? Step::Done : Step::Back);
  }
  switch (s.step) {
    // With nothing to do this still moves to Back and returns true; Done is reached on the next
    // call at the earliest.
    case Step::Idle: NextErrand(); return s.step != Step::Done;
    case Step::OpenTalents:
      if (Press(TabButton(MenuUIProvider::TalentsButton()))) Go(Step::SelectTalent);
      return true;
    case Step::SelectTalent: {
      auto* screen = Talents();
      if (screen == nullptr || s.frames < 10) return true;  // the tab jumps to the next talent first
      // Remembered so that BuyTalent can tell whether the purchase went through.
      s.targetTalent = TalentService::TargetTalentIndex();
      for (const auto& bar : screen->Bars())
        if (bar && bar->TalentIndex() == s.targetTalent && Press(bar->GetTalentView()->selectButton.Get())) Go(Step::BuyTalent);
      return true;
    }
    case Step::BuyTalent: {
      auto* screen = Talents();
      if (screen == nullptr || screen->InfoBox() == nullptr) return true;
      if (Press(screen->InfoBox()->PurchaseButton())) {
        // Set whether or not the purchase succeeds, so a refused one is not repeated in this menu.
        s.talentsTried = true;
        // The press alone proves nothing. With target 3, an index of 4 afterwards counts as
        // bought; an index still at 3 does not.
        if (TalentService::TargetTalentIndex() > s.targetTalent) {
          ++s.talentsBought;
          engine::Debug::Log("Autoplay: bought talent " + std::to_string(s.targetTalent) + ".");
        }
        Go(Step::Idle);
      }
      return true;
    }
    case Step::OpenShop:
      if (Press(TabButton(MenuUIProvider::ShopButton()))) Go(Step::ClaimLootbox);
      return true;
    case Step::ClaimLootbox: {
      Core::Shop::ShopScreen* shop = ShopUIProvider::shopScreen.Get();
      if (shop == nullptr || shop->LootboxAdsOffer() == nullptr || s.frames < 30) return true;
      if (Press(shop->LootboxAdsOffer()->purchaseButton.Get())) {
        s.shopTried = true;
        Go(Step::WaitLootbox);
      }
      return true;
    }
    case Step::WaitLootbox:
      if (ShopUIProvider::lootboxScreen.Get() != nullptr) {
        ++s.lootboxesClaimed;
        engine::Debug::Log("Autoplay: claimed the ad lootbox.");
        Go(Step::CloseLootbox);
      } else if (s.frames > 300) {
        // 300 frames is below the general limit of 600, so a missing ad ends here without the
        // warning.
        engine::Debug::Log("Autoplay: the ad lootbox was not granted (no ad).");
        Go(Step::Idle);
      }
      return true;
    case Step::CloseLootbox: {
      Core::Shop::LootboxScreen* box = ShopUIProvider::lootboxScreen.Get();
      // The screen's disappearance ends this step, not the press, which is repeated from frame 21
      // until then.
      if (box == nullptr) {
        Go(Step::Idle);
        return true;
      }
      if (s.frames > 20) Press(box->closeButton.Get());
      return true;
    }
    case Step::Back:
      // The Play button's presence shows that the battle tab is back; returning false lets Play be
      // pressed in this same frame.
      if (MenuUIProvider::PlayButton() != nullptr) {
        Go(Step::Done);
        return false;
      }
      Press(TabButton(MenuUIProvider::BattleButton()));
      return true;
    case Step::Done: return false;
  }
  return false;
}

}  // namespace app
