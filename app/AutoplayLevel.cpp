#include "app/AutoplayLevel.h"

#include "app/AutoplayLookup.h"
#include "app/AutoplayPopupTap.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "gameplay/chains/ChainUnitPart.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/levels/LevelController.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/joystick/Joystick.h"

namespace app {

namespace {
constexpr const char* LevelEndScreenName = "LevelCompleteScreen";
constexpr const char* JoystickName = "JoystickInput";
constexpr const char* OfferScreenName = "UpgradesScreen";
constexpr const char* RewardableScreenName = "RewardableUpgradeScreen";
constexpr const char* RateUsPopupName = "RateUsPopup";
/// The speed, in world units a second, at which the bot expects a shot to travel when it leads.
constexpr float LeadSpeed = 24.0f;
/// Revives the bot takes at most in one stage.
constexpr int MaxRevivesPerStage = 6;
/// Real seconds the bot waits after the tap-time press before it closes the screen anyway.
constexpr double TapTimeWaitSeconds = 6.0;

struct LevelEndVisit {
  engine::Ref<engine::GameObject> screen;
  bool decided = false;
  bool takeRevive = false;
  bool takeTapTime = false;
  bool reviveDone = false;  // pressed revive or decline
  bool tapTimePressed = false;
  double tapTimeAt = 0;
  /// Real seconds into the rewards step when the tap-time press is made.
  double tapDelay = 0;
  double rewardsSince = -1;
  bool closed = false;
};

struct State {
  bool installed = false;
  int hook = -1;
  std::mt19937 rng;
  engine::Ref<engine::GameObject> joystickObject;
  engine::Ref<engine::RectTransform> joystickRect;
  bool holding = false;
  /// The head aimed at last frame, to lead it by its motion.
  engine::Vector3 lastHead;
  bool hasLastHead = false;
  LevelEndVisit visit;
  /// The offer screen whose first card was selected.
  engine::Ref<engine::GameObject> selectedOffer;
  engine::Ref<engine::GameObject> appliedOffer;
  engine::Ref<engine::GameObject> closedReward;
  engine::Ref<engine::GameObject> closedRateUs;
  /// The stage (its controller) for which a revive was taken, so a stage is revived once.
  engine::Ref<LevelController> revivedStage;
  int revivesThisStage = 0;
  int revives = 0, declines = 0, closes = 0, picks = 0;
  /// The screens watched for each frame (held once found; searched for every few frames).
  static constexpr AutoplayLookup::Kind Ui = AutoplayLookup::Kind::Ui;
  AutoplayLookup levelEnd{LevelEndScreenName, 10, 60, Ui};
  AutoplayLookup joystickRoot{JoystickName, 10, 60, Ui};
  AutoplayLookup offerScreen{OfferScreenName, 10, 60, Ui};
  AutoplayLookup rewardScreen{RewardableScreenName, 10, 60, Ui};
  AutoplayLookup rateUs{RateUsPopupName, 10, 60, Ui};
  /// The offer pop-ups the game may open over a stage or the menu; the bot closes them unbought.
  AutoplayLookup offers[3] = {AutoplayLookup{"OfferNoAds", 10, 60, Ui}, AutoplayLookup{"OfferDestroyAds", 10, 60, Ui},
                              AutoplayLookup{"OfferLegendaryPack", 10, 60, Ui}};
  /// The inventory's pop-ups, which can outlast the inventory visit: merge complete, item details.
  AutoplayLookup inventoryPopups[2] = {AutoplayLookup{"InventoryMergeCompleteScreen", 10, 60, Ui},
                                       AutoplayLookup{"InventoryItemPanel", 10, 60, Ui}};
  engine::Ref<engine::GameObject> closedOffer;
  int closedOfferFrame = 0;
  int offersClosed = 0;
};

State& S() {
  static State state;
  return state;
}

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

/// A button under the screen at `relative`, when it is on screen.
engine::GameObject* Child(engine::GameObject* root, std::string_view relative) {
  if (root == nullptr) return nullptr;
  engine::Transform* t = root->transform()->Find(relative);
  if (t == nullptr || !t->gameObject()->activeInHierarchy()) return nullptr;
  return t->gameObject();
}

/// Frames in a row a press may fail before the bot says why (once per run of failures).
constexpr int ReportFailedPressAfterFrames = 600;

struct PressFailures {
  engine::Ref<engine::GameObject> button;
  int frames = 0;
  bool reported = false;
};

PressFailures& Failures() {
  static PressFailures failures;
  return failures;
}

/// Presses a button as a tap on it; a button that keeps refusing the tap for ten seconds of frames
/// is named in a warning with the reason (a pop-up over it, say), so a stuck run says why.
bool Press(engine::GameObject* button, const engine::GameObject* popup = nullptr) {
  if (button == nullptr) return false;
  engine::ClickResult result = engine::EventSystem::Click(button);
  // A pop-up's button is tapped where it shows, so that the copy of the pop-up on top takes it
  // (AutoplayPopupTap.h).
  if (!result.clicked && popup != nullptr) {
    const engine::ClickResult tap = TapOnPopup(button, popup->name);
    if (tap.clicked) result = tap;
    else result.reason += " (" + tap.reason + ")";
  }
  PressFailures& f = Failures();
  if (result.clicked) {
    f = PressFailures{};
    return true;
  }
  if (f.button.Get() != button) f = PressFailures{button, 0, false};
  if (++f.frames >= ReportFailedPressAfterFrames && !f.reported) {
    f.reported = true;
    engine::Debug::LogWarning("Autoplay: " + button->Path() + " has not taken a press for " +
                              std::to_string(f.frames) + " frames: " + result.reason + ".");
  }
  return false;
}

void ReleaseStick() {
  State& s = S();
  s.hasLastHead = false;
  if (!s.holding) return;
  s.holding = false;
  engine::Input::ReleaseMouse(0);
}

/// The head nearest to the player, on the screen; false when no chain is crawling.
bool NearestHead(engine::Vector3 from, engine::Vector3& out) {
  LevelController* controller = LevelController::Active();
  if (controller == nullptr) return false;
  float best = 1e30f;
  bool found = false;
  for (const auto& ref : controller->AddedChainControllers()) {
    const ChainUnitsController* chain = ref.Get();
    if (chain == nullptr || chain->IsDead() || chain->UnitsParts().empty()) continue;
    const engine::Vector3 head = chain->UnitsParts().front()->transform()->position();
    const float d = (head - from).sqrMagnitude();
    if (d < best) {
      best = d;
      out = head;
      found = true;
    }
  }
  return found;
}

/// Holds the stick and drags it toward the nearest head, as seen through the main camera.
void Steer() {
  State& s = S();
  engine::GameObject* stick = s.joystickObject.Get();
  if (stick == nullptr || !stick->activeInHierarchy()) {
    // Looked up only while no stick is known; it is found again when the controls come back.
    engine::GameObject* root = s.joystickRoot.Get();
    auto* j = root ? root->GetComponentInChildren<joystick::Joystick>() : nullptr;
    if (j == nullptr) {
      ReleaseStick();
      return;
    }
    s.joystickObject = j->gameObject();
    s.joystickRect = engine::RectTransform::Of(j->transform());
    stick = j->gameObject();
  }
  engine::RectTransform* rect = s.joystickRect.Get();
  LevelController* controller = LevelController::Active();
  engine::Transform* player = controller ? controller->PlayerTarget() : nullptr;
  engine::Vector3 head;
  const engine::Vector3 at = player != nullptr ? player->position() : engine::Vector3::zero;
  if (rect == nullptr || player == nullptr || !NearestHead(at, head)) {
    ReleaseStick();
    return;
  }
  // Lead the head by where it will be when a shot arrives (its motion since the last frame).
  const engine::Vector3 seen = head;
  const float dt = engine::Time::deltaTime();
  if (s.hasLastHead && dt > 0 && (head - s.lastHead).sqrMagnitude() < 4.0f) {
    const float flight = (head - at).magnitude() / LeadSpeed;
    head = head + (head - s.lastHead) * (flight / dt);
  }
  s.lastHead = seen;
  s.hasLastHead = true;
  // The stick's corners on the screen, once: its centre and its reach.
  const auto corners = rect->GetWorldCorners();
  const engine::Vector2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  engine::Vector2 direction(head.x - at.x, head.z - at.z);
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 world[2] = {at, head};
    engine::Vector3 screen[2];
    camera->WorldToScreenPoints(world, screen, 2);
    const engine::Vector3 a = screen[0], b = screen[1];
    if (a.z > 0 && b.z > 0) direction = engine::Vector2(b.x - a.x, b.y - a.y);
  }
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (length < 1e-4f) return;
  const float reach = 0.4f * std::min(std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y));
  const engine::Vector2 to(centre.x + direction.x / length * reach, centre.y + direction.y / length * reach);
  if (!s.holding) {
    s.holding = true;
    engine::Input::PressMouse(centre, 0);
    return;  // the press lands first; the drag follows next frame
  }
  engine::Input::MoveMouse(to);
}

/// The level-end screen: revive or decline, then the tap-time choice, then close.
bool HandleLevelEnd() {
  State& s = S();
  engine::GameObject* screen = s.levelEnd.Get();
  if (screen == nullptr) return false;
  ReleaseStick();
  LevelEndVisit& v = s.visit;
  if (v.screen.Get() != screen) {
    v = LevelEndVisit{};
    v.screen = screen;
  }
  if (!v.decided) {
    v.decided = true;
    LevelController* stage = LevelController::Active();
    const bool revivedHere = stage != nullptr && s.revivedStage.Get() == stage;
    if (!revivedHere) s.revivesThisStage = 0;
    // Four revives in five, and at most MaxRevivesPerStage in one stage.
    v.takeRevive = s.revivesThisStage < MaxRevivesPerStage && (s.rng() % 5u) != 0u;
    (void)revivedHere;
    v.takeTapTime = (s.rng() % 2u) == 0u;
    v.tapDelay = static_cast<double>(s.rng() % 1000u) / 1000.0;
  }
  if (v.closed) return true;
  engine::GameObject* revive = Child(screen, "Content/ReviveBar/Content/ReviveButton");
  engine::GameObject* decline = Child(screen, "Content/ReviveBar/Content/DeclineButton");
  if (!v.reviveDone && (revive != nullptr || decline != nullptr)) {
    if (v.takeRevive && Press(revive)) {
      v.reviveDone = true;
      ++s.revives;
      if (s.revivedStage.Get() != LevelController::Active()) s.revivesThisStage = 0;
      s.revivedStage = LevelController::Active();
      ++s.revivesThisStage;
      engine::Debug::Log("Autoplay: revive taken.");
    } else if (!v.takeRevive && Press(decline)) {
      v.reviveDone = true;
      ++s.declines;
      engine::Debug::Log("Autoplay: revive declined.");
    }
    return true;
  }
  engine::GameObject* close = Child(screen, "Content/CloseButton");
  if (close == nullptr) return true;  // the revive ad is playing, or the rewards step is not up yet
  if (v.rewardsSince < 0) v.rewardsSince = Now();
  engine::GameObject* tapTime = Child(screen, "Content/TapTimeBar/Content/TapTimeButton");
  if (v.takeTapTime && !v.tapTimePressed && tapTime != nullptr) {
    if (Now() - v.rewardsSince < v.tapDelay) return true;
    if (Press(tapTime)) {
      v.tapTimePressed = true;
      v.tapTimeAt = Now();
      engine::Debug::Log("Autoplay: tap-time bar stopped for a rewarded ad.");
    }
    return true;
  }
  // After a tap-time press: close once its button is gone (the reward came) or after a while.
  if (v.tapTimePressed && tapTime != nullptr && Now() - v.tapTimeAt < TapTimeWaitSeconds) return true;
  if (Press(close)) {
    v.closed = true;
    ++s.closes;
    engine::Debug::Log("Autoplay: level-end screen closed.");
  }
  return true;
}

/// An upgrade offer: the first card, then apply. The obstacle's reward screen: close (one pick).
bool HandleUpgrades() {
  State& s = S();
  engine::GameObject* offer = s.offerScreen.Get();
  if (offer != nullptr) {
    ReleaseStick();
    if (s.appliedOffer.Get() == offer) return true;  // hiding
    if (s.selectedOffer.Get() != offer) {
      if (Press(Child(offer, "Content/Cards/Card1/SelectButton"))) {
        s.selectedOffer = offer;
        engine::Debug::Log("Autoplay: selected the first upgrade card.");
      }
      return true;
    }
    if (Press(Child(offer, "Content/ApplyButton"))) {
      s.appliedOffer = offer;
      ++s.picks;
      engine::Debug::Log("Autoplay: applied the upgrade.");
    }
    return true;
  }
  engine::GameObject* reward = s.rewardScreen.Get();
  if (reward != nullptr) {
    ReleaseStick();
    if (s.closedReward.Get() != reward && Press(Child(reward, "Content/Window/CloseButton"))) {
      s.closedReward = reward;
      ++s.picks;
      engine::Debug::Log("Autoplay: took the obstacle's upgrade.");
    }
    return true;
  }
  return false;
}

/// The rate-us dialog that a completed level may open: the bot closes it without rating.
bool HandleRateUs() {
  State& s = S();
  engine::GameObject* popup = s.rateUs.Get();
  if (popup == nullptr) return false;
  ReleaseStick();
  if (s.closedRateUs.Get() != popup && Press(Child(popup, "Content/Window/CloseButton"))) {
    s.closedRateUs = popup;
    engine::Debug::Log("Autoplay: closed the rate-us dialog.");
  }
  return true;
}

/// An offer pop-up (no ads, destroy ads, the legendary pack): closed without buying. It is
/// handled first: while it is up it takes the presses meant for the screens under it.
bool HandleOffers() {
  State& s = S();
  for (AutoplayLookup& lookup : s.offers) {
    engine::GameObject* popup = lookup.Get();
    if (popup == nullptr) continue;
    ReleaseStick();
    // Pressed again a second after a press that did not close it (the tap may land while it opens).
    const int frame = engine::Time::frameCount();
    if (s.closedOffer.Get() == popup && frame - s.closedOfferFrame < 60) return true;
    if (Press(Child(popup, "Content/Window/Close"), popup)) {
      s.closedOffer = popup;
      s.closedOfferFrame = frame;
      ++s.offersClosed;
      engine::Debug::Log("Autoplay: closed the offer " + popup->name + ".");
    }
    return true;
  }
  // The inventory's pop-ups are left alone while the inventory is open (its visit and the
  // tutorial use them); outside it they only cover other screens.
  for (AutoplayLookup& lookup : s.inventoryPopups) {
    if (Core::InventorySystem::Inventory::UI::InventoryUIProvider::inventoryScreen) break;
    engine::GameObject* popup = lookup.Get();
    if (popup == nullptr) continue;
    ReleaseStick();
    if (Press(Child(popup, "Content/Window/CloseButton"), popup)) engine::Debug::Log("Autoplay: closed the pop-up " + popup->name + ".");
    return true;
  }
  return false;
}

void Step() {
  if (HandleOffers()) return;
  if (HandleRateUs()) return;
  if (HandleLevelEnd()) return;
  if (HandleUpgrades()) return;
  Steer();
}
}  // namespace

void AutoplayLevel::Install(unsigned seed) {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  s.rng.seed(seed);
  Failures() = PressFailures{};
  // After the canvases are laid out and after the Play press (order 100).
  s.hook = engine::World::AddHook(engine::FramePhase::LateUpdate, 110, [] { Step(); });
}

void AutoplayLevel::Uninstall() {
  State& s = S();
  if (!s.installed) return;
  engine::World::RemoveHook(s.hook);
  ReleaseStick();
  s = State{};
}

int AutoplayLevel::Revives() { return S().revives; }
int AutoplayLevel::Declines() { return S().declines; }
int AutoplayLevel::Closes() { return S().closes; }
int AutoplayLevel::UpgradePicks() { return S().picks; }

}  // namespace app
