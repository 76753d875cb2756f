#include "app/Autoplay.h"

#include "app/AutoplayInventory.h"
#include "app/AutoplayErrands.h"
#include "app/AutoplaySession.h"
#include "app/AutoplayTutorial.h"

#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

namespace app {

namespace {
struct State {
  bool installed = false;
  int hook = -1;
  engine::Subscription menuShown;
  engine::Subscription playPressed;
  /// The menu is up and Play has not been pressed on it yet.
  bool waitingForPlay = false;
  double waitingSince = 0;
  bool reported = false;
  int presses = 0;
};

State& S() {
  static State state;
  return state;
}

/// One try per frame while the menu waits for Play. Runs after LateUpdate, when the frame's UI
/// is in place.
void TryPressPlay() {
  State& s = S();
  if (!s.waitingForPlay) return;
  // What the tutorial asks first: a pop-up to close, the element a spotlight points at.
  const AutoplayTutorial::Next tutorial = AutoplayTutorial::Step();
  if (tutorial == AutoplayTutorial::Next::Wait) return;
  if (tutorial != AutoplayTutorial::Next::Play) {
    if (AutoplayInventory::Step()) return;  // a visit to the inventory first, when it is open
    // Then the menu errands (a talent, the ad lootbox), through the same screens.
    if (AutoplayErrands::Step()) return;
    if (AutoplaySession::Step()) return;  // the settings panel, on the visits drawn for it
  }
  engine::GameObject* play = engine::GameObject::Find(Autoplay::PlayButtonName);
  // On the first level the tap-to-play screen takes the menu's place: pressing it starts the level.
  engine::GameObject* tapToPlay = play ? nullptr : engine::GameObject::Find(Autoplay::TapToPlayName);
  if (tapToPlay != nullptr) {
    const std::string at = tapToPlay->Path();
    if (engine::EventSystem::Click(at).clicked) {
      s.waitingForPlay = false;
      ++s.presses;
      engine::Debug::Log("Autoplay: pressed tap-to-play at " + at + ".");
      return;
    }
  }
  engine::ClickResult result;
  std::string path;
  if (play == nullptr && tapToPlay != nullptr) {
    result.reason = "the tap-to-play screen does not take the press yet";
  } else if (play == nullptr) {
    result.reason = "no Play button is on screen";
  } else {
    path = play->Path();
    result = engine::EventSystem::Click(path);
  }
  if (result.clicked) {
    s.waitingForPlay = false;
    ++s.presses;
    engine::Debug::Log("Autoplay: pressed Play at " + path + ".");
    return;
  }
  if (!s.reported && engine::Time::realtimeSinceStartupAsDouble() - s.waitingSince > Autoplay::ReportAfterSeconds) {
    s.reported = true;
    engine::Debug::LogWarning("Autoplay: the menu is up but Play cannot be pressed: " + result.reason + ".");
  }
}
}  // namespace

void Autoplay::Install() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  using Core::MainMenu::IMenuUIProvider;
  s.menuShown = IMenuUIProvider::OnMenuShow.Subscribe([] {
    State& st = S();
    st.waitingForPlay = true;
    st.waitingSince = engine::Time::realtimeSinceStartupAsDouble();
    st.reported = false;
    AutoplayInventory::OnMenuShown();
    AutoplayErrands::Begin();
    AutoplaySession::OnMenuShown();
  });
  s.playPressed = IMenuUIProvider::PlayButtonClicked.Subscribe(
      [] { engine::Debug::Log("Autoplay: Play was pressed; the level starts."); });
  // After the canvases are laid out (LateUpdate, order 0): the frame's UI is in place.
  s.hook = engine::World::AddHook(engine::FramePhase::LateUpdate, 100, [] { TryPressPlay(); });
}

void Autoplay::Uninstall() {
  State& s = S();
  if (!s.installed) return;
  engine::World::RemoveHook(s.hook);
  s.menuShown.Reset();
  s.playPressed.Reset();
  s = State{};
  AutoplayInventory::Reset();
  AutoplayErrands::Reset();
  AutoplayTutorial::Reset();
}

int Autoplay::Presses() { return S().presses; }

}  // namespace app
