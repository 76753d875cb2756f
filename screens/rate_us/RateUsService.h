#pragma once
// Asks the player once to rate the game: at the first Completed level state while the saved level
// number is at least showAfterCompleteLevel, it waits showDelayInSeconds whole seconds of game
// time (counted in steps of one scaled second, so it stands still while the game is paused; 0 or
// less asks at once), logs "RateUs popup has been triggered." in yellow, asks the rate popup to
// show itself and records {"isDisplayed":true} under "rate_us" (cloud flag set). Once recorded,
// or with the remote switch isEnabled off, the service stays idle for the whole run and every
// later one. A run that ends during the delay asks again after the next qualifying state, and so
// does a later run when the rate popup could not go up (nothing is recorded then).
//
// Remote tuning: the text "RateUsData" of the remote configuration is laid over the authored
// record when isOverwriteDataFromRemote is set, absent keys keeping their values.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/boot/ILevelsManager.h"
#include "core/helpers/Timer.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/TimeSpan.h"

class RateUsService : public engine::DataAsset, public ::Infrastructure::Services::IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "RateUsService";

  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isEnabled = true;
    int showAfterCompleteLevel = 1;
    int showDelayInSeconds = 1;

    template <class V>
    void Fields(V& v) {
      v("isEnabled", isEnabled);
      v("showAfterCompleteLevel", showAfterCompleteLevel);
      v("showDelayInSeconds", showDelayInSeconds);
    }
  };

  struct SaveData {
    bool isDisplayed = false;

    template <class V>
    void Fields(V& v) {
      v("isDisplayed", isDisplayed);
    }
  };

  static constexpr const char* TriggeredLog = "RateUs popup has been triggered.";

  std::string uniqueID = "rate_us";
  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;
  SaveData saveData;

  /// Loads the record, lays the remote text over the authored values, then waits for a
  /// completed level when the flow may still ask.
  void OnServiceCreated() override;
  /// Drops a pending ask.
  void OnServiceDestroyed() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  /// Not asked yet, and switched on.
  bool IsAvailable() const { return !saveData.isDisplayed && remoteData.isEnabled; }
  void Save();
  /// The delay is running.
  bool IsWaiting() const;

  template <class V>
  void Fields(V& v) {
    v("uniqueID", uniqueID);
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  void OnLevelStateChanged(LevelState state);
  void OnTimerComplete();

  std::optional<RemoteData> authored;
  engine::Subscription levelState;
  std::unique_ptr<Core::Helpers::Timer> timer;
  engine::Subscription timerComplete;
};
