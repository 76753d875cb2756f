/*
 * Asks for a rating once the player has completed a late enough level and a delay has passed.
 * Control runs in one direction: the level subscription starts the timer, the timer shows the
 * popup, and a successful show is saved. Each step drops the subscription that led to it, so the
 * chain runs at most once per service creation.
 */
#include "screens/rate_us/RateUsService.h"

#include "core/extensions/NumberExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/saves/SaveLoadSystem.h"
#include "core/services/Service.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/rate_popup/RatePopupController.h"

using Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::PersistentData;
using ::Infrastructure::Services::Service;

void RateUsService::OnServiceCreated() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  HandleRemoteData();
  // When unavailable nothing is subscribed, so no later level can start the flow.
  if (!IsAvailable()) return;
  levelState = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe(
      [this](LevelState state) { OnLevelStateChanged(state); });
}

void RateUsService::OnServiceDestroyed() {
  levelState.Reset();
  // Dropped before Stop, so nothing the timer raises while stopping can reach OnTimerComplete.
  timerComplete.Reset();
  if (Core::Helpers::Timer* t = timer.get()) t->Stop();
  timer.reset();
}

void RateUsService::HandleRemoteData(RemoteDataBase*) {
  std::optional<RemoteData>& defaults = authored;
  // The first call keeps a copy of the authored values and each call starts from it, so values
  // from an earlier remote text do not linger when a newer one omits them. A blank text leaves the
  // authored values in force.
  if (!defaults) defaults = remoteData;
  remoteData = *defaults;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.RateUsData;
  if (!engine::Json::IsBlank(text)) OverwriteFromRemote(isOverwriteDataFromRemote, text, remoteData, "RateUsData");
}

bool RateUsService::IsWaiting() const {
  const Core::Helpers::Timer* t = timer.get();
  // False before the timer is made as well as after it has finished.
  return t != nullptr && t->IsWork();
}

void RateUsService::OnLevelStateChanged(LevelState state) {
  // With showAfterCompleteLevel at 3, a stored index of 2 returns and keeps listening, while 3 or
  // more goes on.
  if (state != LevelState::Completed) return;
  if (!Service::Has<PersistentData>()) return;
  // The stored level is still the one being completed: it advances after this state.
  if (Service::Get<PersistentData>().general->gameLevelIndex.value() < remoteData.showAfterCompleteLevel) return;
  // Further completed levels must not replace the running timer and restart the delay.
  levelState.Reset();
  timer = std::make_unique<Core::Helpers::Timer>(nullptr);
  // Subscribed before Start, so that even a very short delay cannot complete unheard.
  timerComplete = timer->OnComplete.Subscribe([this](Core::Helpers::Timer&, engine::TimeSpan) { OnTimerComplete(); });
  timer->Start(remoteData.showDelayInSeconds, false);
}

void RateUsService::OnTimerComplete() {
  timerComplete.Reset();
  engine::Debug::Log(Extensions::SetColor(TriggeredLog, engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f)));
  using Wexlor::Features::RatePopup::RatePopupController;
  RatePopupController::ShowRatePopup();
  // Recorded only once the popup is up (now or in an earlier run): when it could not go up, the
  // flow stays quiet for this run and asks again in a later one.
  if (!RatePopupController::IsRatePopupShown()) {
    engine::Debug::LogWarning("RateUs: the rate popup could not be shown; it is asked for again at the next launch.");
    return;
  }
  saveData.isDisplayed = true;
  Save();
}

void RateUsService::Save() { SaveLoadSystem::Save(uniqueID, saveData, true); }
