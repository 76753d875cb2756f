#include "app/AutoplayLevel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "gameplay/chains/ChainUnitPart.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/levels/LevelController.h"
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
  LevelEndVisit visit;
  /// The stage (its controller) for which a revive was taken, so a stage is revived once.
  engine::Ref<LevelController> revivedStage;
  int revives = 0, declines = 0, closes = 0, picks = 0;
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

bool Press(engine::GameObject* button) { return button != nullptr && engine::EventSystem::Click(button).clicked; }

void ReleaseStick() {
  State& s = S();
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
    engine::GameObject* root = engine::GameObject::Find(JoystickName);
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
  if (rect == nullptr || player == nullptr || !NearestHead(player->position(), head)) {
    ReleaseStick();
    return;
  }
  const engine::Vector2 centre = engine::RectTransform::ScreenCenter(rect);
  engine::Vector2 direction(head.x - player->position().x, head.z - player->position().z);
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 a = camera->WorldToScreenPoint(player->position());
    const engine::Vector3 b = camera->WorldToScreenPoint(head);
    if (a.z > 0 && b.z > 0) direction = engine::Vector2(b.x - a.x, b.y - a.y);
  }
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (length < 1e-4f) return;
  const auto corners = rect->GetWorldCorners();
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
  engine::GameObject* screen = engine::GameObject::Find(LevelEndScreenName);
  if (screen == nullptr || !screen->activeInHierarchy()) return false;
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
    v.takeRevive = !revivedHere && (s.rng() % 2u) == 0u;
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
      s.revivedStage = LevelController::Active();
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

void Step() {
  if (HandleLevelEnd()) return;
  Steer();
}
}  // namespace

void AutoplayLevel::Install(unsigned seed) {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  s.rng.seed(seed);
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
