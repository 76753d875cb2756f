/*
 * Runs two routines over one shared state and one seeded generator. A hook in the input phase
 * counts frames and sends the app to the background and back, while OnMenuShown decides whether a
 * menu visit starts the settings errand and Step moves that errand along, one state at a time. The
 * two meet in backAt: while it is set, Step holds the errand where it is. Both draw from the same
 * generator, so an added or dropped draw in one shifts the later choices of the other.
 */
#include "app/AutoplaySession.h"

#include <random>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

namespace app {

namespace {

// The give-up warning prints these as numbers, so 3 means stuck at Audio; a reordering changes
// what the log says.
enum class Settings : int { Idle, Open, WaitOpen, Audio, Vibration, Close, WaitClosed };

constexpr const char* SettingsButtonName = "SettingsButton";
constexpr const char* PanelName = "SettingsPanel";
/// Frames a step may try before the errand is given up (reported once per visit).
constexpr int GiveUpFrames = 300;
/// Frames between two clicks of the errand, so each click's screen has settled.
constexpr int SettleFrames = 10;

struct State {
  bool installed = false;
  std::mt19937 rng;
  int hook = -1;
  // Settings.
  Settings step = Settings::Idle;
  // Step calls spent in the current step; Go zeroes it, so the settle wait and the give-up limit
  // apply to each step separately.
  int frames = 0;
  int menus = 0;
  int menusWithout = 0;
  int visits = 0;
  // Background.
  long frame = 0;
  long nextBackground = 0;
  // The frame to return to the foreground at, or -1 while the app is in the foreground.
  long backAt = -1;
  int backgrounds = 0;
};

State& S() {
  static State state;
  return state;
}

int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(S().rng); }

void Go(Settings next) {
  S().step = next;
  S().frames = 0;
}

engine::GameObject* Panel() {
  engine::GameObject* panel = engine::GameObject::Find(PanelName);
  return panel != nullptr ? panel->FindChild("Content") : nullptr;
}

bool PanelOpen() {
  engine::GameObject* content = Panel();
  return content != nullptr && content->activeInHierarchy();
}

/// Clicks the object at `path` under the panel's window; true when the click reached it.
bool ClickInWindow(const char* child) {
  engine::GameObject* content = Panel();
  if (content == nullptr) return false;
  engine::GameObject* target = content->FindChild(std::string("Window/") + child);
  if (target == nullptr || !target->activeInHierarchy()) return false;
  return engine::EventSystem::Click(target).clicked;
}

/// Background and foreground at the drawn frames. Runs first in the frame, before input is
/// read, where the window host delivers its focus changes.
void BeforeFrame() {
  State& s = S();
  ++s.frame;
  if (s.backAt >= 0) {
    if (s.frame < s.backAt) return;
    s.backAt = -1;
    engine::World::SendApplicationPause(false);
    engine::World::SendApplicationFocus(true);
    engine::Debug::Log("Autoplay: brought the app back to the foreground.");
    // Counted from the return, not from the last departure: back at frame 2030 with a draw of 1500
    // gives 3530.
    s.nextBackground = s.frame + Draw(AutoplaySession::BackgroundEveryMin, AutoplaySession::BackgroundEveryMax);
    return;
  }
  if (s.frame < s.nextBackground) return;
  engine::World::SendApplicationFocus(false);
  engine::World::SendApplicationPause(true);
  ++s.backgrounds;
  const int frames = Draw(AutoplaySession::BackgroundFramesMin, AutoplaySession::BackgroundFramesMax);
  s.backAt = s.frame + frames;
  engine::Debug::Log("Autoplay: sent the app to the background (for " + std::to_string(frames) + " frames).");
}

}  // namespace

void AutoplaySession::Install(unsigned seed) {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  // RunHost hands the same seed to AutoplayLevel; the XOR starts this generator from another
  // value.
  s.rng.seed(seed ^ 0x5e551u);
  s.nextBackground = Draw(BackgroundEveryMin, BackgroundEveryMax);
  s.hook = engine::World::AddHook(engine::FramePhase::Input, -100, [] { BeforeFrame(); });
}

void AutoplaySession::Uninstall() {
  State& s = S();
  if (!s.installed) return;
  engine::World::RemoveHook(s.hook);
  // Clears the counts too, so SettingsVisits and Backgrounds must be read before this.
  s = State{};
}

void AutoplaySession::OnMenuShown() {
  State& s = S();
  if (!s.installed) return;
  ++s.menus;
  // The first menu is the first level's opening (tap-to-play): the settings wait for the next.
  const bool due = s.menus == 2 || s.menusWithout >= MaxMenusWithout || (s.menus > 2 && Draw(0, 2) == 0);
  // The draw comes last in the condition, so a forced visit uses no random number. After the visit
  // at menu 2, misses at menus 3 to 6 bring menusWithout to 4, and menu 7 is forced.
  if (due) {
    s.menusWithout = 0;
    Go(Settings::Open);
  } else {
    ++s.menusWithout;
    Go(Settings::Idle);
  }
}

bool AutoplaySession::Step() {
  State& s = S();
  if (!s.installed || s.step == Settings::Idle) return false;
  // Returns before the frame is counted, so time in the background does not use up the step's
  // limit.
  if (s.backAt >= 0) return true;  // in the background nobody taps
  ++s.frames;
  if (s.frames > GiveUpFrames) {
    engine::Debug::LogWarning("Autoplay: the settings errand is left at step " + std::to_string(static_cast<int>(s.step)) +
                              ".");
    // The errand is dropped for this menu visit and Play may go on; only a later OnMenuShown can
    // start it again.
    Go(Settings::Idle);
    return false;
  }
  switch (s.step) {
    case Settings::Idle:
      return false;
    case Settings::Open: {
      engine::GameObject* root = engine::GameObject::Find(SettingsButtonName);
      engine::GameObject* button = root != nullptr ? root->FindChild("Button") : nullptr;
      if (button == nullptr || !button->activeInHierarchy()) return true;
      if (engine::EventSystem::Click(button).clicked) {
        ++s.visits;
        engine::Debug::Log("Autoplay: opened the settings panel.");
        Go(Settings::WaitOpen);
      }
      return true;
    }
    case Settings::WaitOpen:
      // Go restarts the count, so the audio click comes at least SettleFrames calls after the
      // panel is seen open.
      if (PanelOpen() && s.frames >= SettleFrames) Go(Settings::Audio);
      return true;
    case Settings::Audio:
      if (s.frames >= SettleFrames && ClickInWindow("Audio")) {
        engine::Debug::Log("Autoplay: toggled audio.");
        Go(Settings::Vibration);
      }
      return true;
    case Settings::Vibration:
      if (s.frames >= SettleFrames && ClickInWindow("Vibration")) {
        engine::Debug::Log("Autoplay: toggled vibration.");
        Go(Settings::Close);
      }
      return true;
    case Settings::Close:
      if (s.frames >= SettleFrames && ClickInWindow("CloseButton")) {
        engine::Debug::Log("Autoplay: closed the settings panel.");
        Go(Settings::WaitClosed);
      }
      return true;
    case Settings::WaitClosed:
      // A panel that cannot be found counts as closed, so the errand also ends if the object is
      // gone.
      if (!PanelOpen()) {
        Go(Settings::Idle);
        return false;
      }
      return true;
  }
  return false;
}

int AutoplaySession::SettingsVisits() { return S().visits; }
int AutoplaySession::Backgrounds() { return S().backgrounds; }

}  // namespace app
