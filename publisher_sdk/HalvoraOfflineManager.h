#pragma once
// Measures how long the game runs while the publisher's server cannot be reached: once a second
// it asks the server's clock; unreachable time is added to the saved settings' `offlineTime` in
// steps of at least WaitForSecounds, and the total is reported as "offline_time" (and cleared)
// in the first tick the server answers again. Runs while the remote `offline_time_enabled` is on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Routine.h"
#include "publisher_sdk/HalvoraSavedSettings.h"

namespace HalvoraSpace {

class HalvoraOfflineManager {
 public:
  /// Takes the manager's saved record, its file and step, and starts the loop (a loop already
  /// running is cancelled first).
  static void StartTracking();
  /// Stops the loop, when one was started.
  static void CancelOfflineTask();
  /// One tick: ask the server's clock and account for the answer.
  static engine::Routine OfflineTimeTracker();
  /// Writes the shared record to SavePath; an error logs "Setting save exception: " + reason.
  static void SaveOfflineTime();
  static void GetServerTime(std::function<void(int64_t)> onAnswer);
  static bool IsServerOffline(int64_t serverTime) { return serverTime == -1; }
  static bool IsTracking();

  static inline float WaitForSecounds = 10;
  /// The manager's record, shared (HalvoraManager::halvoraSavedSettings).
  static inline HalvoraSavedSettings* SavedSettings = nullptr;
  static inline std::string SavePath;

  /// Back to the state before StartTracking (a world reset).
  static void ResetState();

 private:
  static engine::Routine Loop(engine::CancellationToken token);

  static inline std::unique_ptr<engine::CancellationTokenSource> _offlineTokenSource;
  static inline float _startTime = 0;
  static inline bool _isServerOffline = false;
};

}  // namespace HalvoraSpace
