/*
 * Shares one count of holders and one pair of saved values among all windows, while each window's
 * own flag keeps it from being counted twice.
 */
#include "studio/windows/WindowFreeze.h"

#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"

namespace Wexlor::HalvoraExternals {

void WindowFreeze::Freeze() {
  if (!holding) {
    if (holders == 0) {
      savedTimeScale = engine::Time::timeScale();
      savedVolume = engine::AudioListener::volume();
    }
    ++holders;
    holding = true;
  }
  engine::Time::setTimeScale(0);
  engine::AudioListener::SetVolume(0);
}

void WindowFreeze::Release() {
  if (!holding) return;
  holding = false;
  if (--holders > 0) return;
  // A window still holding after ResetAll brings the count to -1; this returns it to 0.
  holders = 0;
  engine::Time::setTimeScale(savedTimeScale);
  engine::AudioListener::SetVolume(savedVolume);
}

void WindowFreeze::ResetAll() {
  holders = 0;
  savedTimeScale = 1;
  savedVolume = 1;
}

}  // namespace Wexlor::HalvoraExternals
