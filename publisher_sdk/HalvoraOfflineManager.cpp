/*
 * Adds up the time during which the server cannot be reached and reports it once the server
 * answers again. A loop asks for the server time, waits a second and repeats until its token is
 * cancelled. The total lives in the manager's saved settings, so it survives a restart of the
 * game. StartTracking must follow the loading of those settings, because it takes their address
 * and path.
 */
#include "publisher_sdk/HalvoraOfflineManager.h"

#include <cmath>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraServerManager.h"

namespace HalvoraSpace {

void HalvoraOfflineManager::ResetState() {
  _offlineTokenSource.reset();
  _startTime = 0;
  _isServerOffline = false;
  SavedSettings = nullptr;
}

void HalvoraOfflineManager::StartTracking() {
  // Ends an earlier loop first, so two loops do not add the same span.
  CancelOfflineTask();
  SavedSettings = &HalvoraManager::halvoraSavedSettings;
  SavePath = HalvoraManager::halvoraSavePath;
  WaitForSecounds = HalvoraManager::offlineWaitForSeconds;
  _offlineTokenSource = std::make_unique<engine::CancellationTokenSource>();
  engine::StartRoutine(Loop(_offlineTokenSource->Token()));
}

void HalvoraOfflineManager::CancelOfflineTask() {
  if (!_offlineTokenSource) return;
  _offlineTokenSource->Cancel();
  _offlineTokenSource.reset();
}

bool HalvoraOfflineManager::IsTracking() { return _offlineTokenSource != nullptr; }

// Cancellation is looked at between passes; a pass that is waiting for its answer finishes first.
engine::Routine HalvoraOfflineManager::Loop(engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await OfflineTimeTracker();
    const double waitStart = engine::Time::unscaledTimeAsDouble();
    co_await engine::WaitUntil([&token, waitStart] {
      // The small tolerance lets a frame that lands on one second count despite rounding.
      return token.IsCancellationRequested() || engine::Time::unscaledTimeAsDouble() - waitStart + 1e-6 >= 1.0;
    });
  }
}

void HalvoraOfflineManager::GetServerTime(std::function<void(int64_t)> onAnswer) {
  HalvoraServerManager::GetServerTime(std::move(onAnswer));
}

engine::Routine HalvoraOfflineManager::OfflineTimeTracker() {
  const float now = engine::Time::unscaledTime();
  // Shared with the callback, so the slot lives as long as either side needs it. The callback may
  // also answer at once, and then the wait is skipped.
  auto answer = std::make_shared<std::optional<int64_t>>();
  GetServerTime([answer](int64_t serverTime) { *answer = serverTime; });
  if (!answer->has_value()) {
    std::function<bool()> answered = [answer] { return answer->has_value(); };
    co_await engine::WaitUntil(answered);
  }
  _isServerOffline = IsServerOffline(**answer);
  // Checked after the wait, since ResetState may have cleared the pointer meanwhile.
  if (!SavedSettings) co_return;

  if (!_isServerOffline) {
    // The server answers: an open span ends here, so time online is never counted later.
    _startTime = 0;
    if (SavedSettings->offlineTime == 0) co_return;
    // The total can include spans from earlier runs. It is zeroed and saved right after the event,
    // so it is not reported twice.
    const auto seconds = static_cast<long long>(std::nearbyint(SavedSettings->offlineTime));
    HalvoraManager::SendEvent("offline_time", 0, 0, std::to_string(seconds));
    SavedSettings->offlineTime = 0;
    SaveOfflineTime();
  } else if (_startTime == 0) {
    // 0 means "no open span"; the first failed answer opens one.
    _startTime = engine::Time::unscaledTime();
  } else if (now - _startTime >= WaitForSecounds) {
    // With a wait of 10 and a span opened at 100, a pass at 109.5 adds nothing and one at 110.6
    // adds 10.6, then the next span starts at 110.6.
    SavedSettings->offlineTime += now - _startTime;
    SaveOfflineTime();
    _startTime = now;
  }
}

void HalvoraOfflineManager::SaveOfflineTime() {
  if (!SavedSettings) return;
  if (!engine::Files::WriteAtomic(SavePath, engine::Json::ToJson(*SavedSettings))) {
    engine::Debug::LogError("Setting save exception: could not write " + SavePath);
  }
}

}  // namespace HalvoraSpace
