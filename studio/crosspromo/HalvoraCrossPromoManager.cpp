/*
 * Drives the promotion from the remote record to the paid reward. Start launches InitRoutine,
 * which waits for the SDK settings, reads the record and the save, settles apps already installed
 * and then leaves UpdateRoutine polling the level once a second. GetNextCrossPromo picks an item
 * and raises a request; the answer comes back as a ready or failed event that flips isReadyToShow
 * and isRequested, and TryShowCrossPromo reads those flags. A tap sets canBeClosed, and the next
 * resume uses it to check the install and pay. The record, the current item and Initialized are
 * static, so they are shared with the window and the creative loader.
 */
#include "studio/crosspromo/HalvoraCrossPromoManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Links.h"
#include "platform/http/Url.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/HalvoraCrossPromoExtensions.h"
#include "studio/crosspromo/HalvoraCrossPromoPackageChecker.h"
#include "studio/crosspromo/HalvoraCrossPromoSaveLoadSystem.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

using HalvoraSpace::Halvora;
using HalvoraSpace::HalvoraManager;
using Events = HalvoraCrossPromoEvents;

void HalvoraCrossPromoManager::Init() {
  // The reference reads null after the manager is destroyed, so a later call builds a new one,
  // while a call with a live manager does nothing.
  if (instance) return;
  engine::GameObject* original = engine::ContentLoader::LoadPrefab(TemplatePath);
  if (original == nullptr) {
    engine::Debug::LogError(fmt::format("Cross-promotion: no template \"{}\"; the cross-promotion is off.", TemplatePath));
    return;
  }
  engine::GameObject* copy = engine::Instantiate(original);
  copy->name = "[HalvoraCrossPromoManager]";
  engine::DontDestroyOnLoad(copy);
  instance = copy->GetComponent<HalvoraCrossPromoManager>();
  if (!instance) engine::Debug::LogError(fmt::format("Cross-promotion: the template \"{}\" has no manager.", TemplatePath));
  HalvoraCrossPromoSaveLoadSystem::Initialize();
}

HalvoraCrossPromoManager* HalvoraCrossPromoManager::Instance() { return instance.Get(); }

// Checks only that an item is current; the level, step, time and creative gates belong to
// TryShowCrossPromo, so a direct call bypasses them.
void HalvoraCrossPromoManager::Show(bool showImmediately) {
  if (!CurrentCrossPromoItem) return;
  Halvora::SendEvent("crosspromo_shown", CurrentCrossPromoItem->packageName);
  if (showImmediately) {
    Events::ShowCrossPromoWindowImmediately();
  } else {
    Events::ShowCrossPromoWindowWithDelay();
  }
}

void HalvoraCrossPromoManager::SetRewardHandler(IRewardHandler* handler) {
  rewardHandler = handler;
  HalvoraCrossPromoManager* manager = instance.Get();
  // Pays here only what an earlier attempt left owed. A handler set before InitRoutine has
  // finished its set-up is just stored, and the install check there picks it up.
  if (handler != nullptr && manager != nullptr && Initialized && manager->rewardOwed) manager->PayOwedRewards();
}

std::string HalvoraCrossPromoManager::ConstructPromotedUrl(const CrossPromoItem& item) {
  // A link without a query starts one; the values may hold anything, so they are encoded.
  const char* joiner = item.promotedUrl.find('?') == std::string::npos ? "?" : "&";
  // A link ending in "?id=a" continues with "&adj_campaign=...", and one without a question mark
  // starts its query with "?adj_campaign=...".
  return item.promotedUrl + joiner + "adj_campaign=CrossPromo_" +
         engine::http::PercentEncode(
             HalvoraCrossPromoExtensions::ConvertToUnderscoreFormat(engine::Application::productName())) +
         "&adj_creative=" + engine::http::PercentEncode(item.creativeName);
}

void HalvoraCrossPromoManager::Start() {
  instance = this;
  subscriptions += Events::OnDownloadButtonClicked.Subscribe([this] { OnDownloadButtonClicked(); });
  subscriptions += Events::OnCrossPromoReadyToShow.Subscribe([this] {
    isReadyToShow = true;
    isRequested = false;
  });
  // A failed load leaves the item not ready; the next level-up may ask again.
  subscriptions += Events::OnCrossPromoFailedToLoad.Subscribe([this] { isRequested = false; });
  engine::StartRoutine(InitRoutine(), this);
}

void HalvoraCrossPromoManager::OnDestroy() {
  subscriptions.Reset();
  // The reference reads null once this object is destroyed; another live manager keeps the state.
  if (!instance || instance.Get() == this) {
    Initialized = false;
    CurrentCrossPromoItem.reset();
    CrossPromoData.reset();
  }
}

int HalvoraCrossPromoManager::Level() const { return HalvoraManager::halvoraSavedSettings.level; }

engine::Routine HalvoraCrossPromoManager::InitRoutine() {
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });

  const std::string& text = HalvoraManager::remoteConfig.CrossPromoData;
  if (engine::Json::IsBlank(text)) co_return;
  std::optional<engine::JsonValue> value = engine::Json::Parse(text, "CrossPromoData: ");
  if (!value) co_return;
  if (!value->is_object()) {
    engine::Debug::LogError("CrossPromoData: the text is not a JSON object; the cross-promotion is off.");
    co_return;
  }
  CrossPromo::CrossPromoData data;
  engine::Json::Overlay(*value, data, "CrossPromoData: ");
  CrossPromoData = std::move(data);
  isEnabled = Data().enabled;
  if (!isEnabled) co_return;

  std::optional<CrossPromoSaveData> saved = HalvoraCrossPromoSaveLoadSystem::LoadData();
  if (!saved) {
    isEnabled = false;  // an unreadable record is not overwritten: the cross-promotion sits this run out
    co_return;
  }
  crossPromoSaveData = std::move(*saved);
  if (Data().items.empty()) co_return;

  // Rewrites the links in place, once per parsed record. Later picks copy items from this list, so
  // the current item's link already has its parameters; a second pass would append them again.
  for (CrossPromoItem& item : CrossPromoData->items) item.promotedUrl = ConstructPromotedUrl(item);
  // Runs before the first pick so that apps found installed are already marked received and are
  // skipped by it.
  CheckInstalledApps();
  Initialized = true;
  engine::StartRoutine(UpdateRoutine(), this);

  const int level = Level();
  // Below both thresholds nothing is loaded yet. With thresholds 5 and 8, a start at level 3 ends
  // here, and UpdateRoutine makes the request when level 4 is reached.
  if (level < Data().showAfterLevel && level < Data().showWindowedAfterLevel) co_return;
  GetNextCrossPromo();
  // The pick may have found nothing and switched the manager off, so isEnabled is read again.
  if (!isEnabled || !Data().showAfterGameStart) co_return;
  co_await WaitForCreatives();
  // A failed or timed-out load skips the start-up show; the level-up path can still show the item
  // later.
  if (!isReadyToShow) co_return;
  co_await engine::WaitForSeconds(Data().delayAfterStart);
  TryShowCrossPromo(true);
}

engine::Routine HalvoraCrossPromoManager::WaitForCreatives() {
  // Unscaled time keeps the limit running even while game time is stopped.
  const double deadline = engine::Time::unscaledTimeAsDouble() + ReadyWaitLimitSeconds;
  // With no request in progress no event would end the wait, so it returns at once instead of
  // using up the whole limit.
  if (isReadyToShow || !isRequested) co_return;
  co_await engine::WaitUntil([this, deadline] {
    return isReadyToShow || !isRequested || engine::Time::unscaledTimeAsDouble() >= deadline;
  });
}

// Compares the level with the last one handled instead of listening for level-ups. A jump of
// several levels within one poll counts as one level-up, and a drop is ignored until the old level
// is passed.
engine::Routine HalvoraCrossPromoManager::UpdateRoutine() {
  int previousLevel = Level();
  for (;;) {
    co_await engine::WaitForSeconds(1);
    if (rewardOwed) PayOwedRewards();
    const int level = Level();
    if (level <= previousLevel) continue;
    if (!isReadyToShow) {
      // Asks one level early to give the creatives time to load: with showAfterLevel 5 the request
      // goes out at level 4. The isRequested test matters because a second request would restart
      // the running load.
      if ((level >= Data().showAfterLevel - 1 || level >= Data().showWindowedAfterLevel - 1) && !isRequested) {
        GetNextCrossPromo();
        if (!isEnabled) co_return;
      }
      if (level >= Data().showAfterLevel) {
        // The creatives usually arrive within a few frames; a failed or stuck load ends the wait
        // and the show is refused ("video"), so level-ups are never held up for good.
        co_await WaitForCreatives();
        // Stores the level read before the wait, so a level gained during the wait still counts as
        // a new level-up at the next poll.
        previousLevel = level;
        TryShowCrossPromo(false);
        continue;
      }
    }
    previousLevel = level;
    TryShowCrossPromo(false);
  }
}

// Returns a copy, so the current item stays valid whatever happens to the list. An item that was
// clicked but not paid still counts as available and can be promoted again.
std::optional<CrossPromoItem> HalvoraCrossPromoManager::GetFirstAvailableCrossPromo() const {
  if (!CrossPromoData) return std::nullopt;
  for (const CrossPromoItem& item : Data().items) {
    const auto& list = crossPromoSaveData.attributions;
    const bool paid = std::any_of(list.begin(), list.end(), [&](const CrossPromoAttribution& a) {
      return a.packageName == item.packageName && a.rewardReceived;
    });
    if (!paid) return item;
  }
  return std::nullopt;
}

void HalvoraCrossPromoManager::GetNextCrossPromo() {
  std::optional<CrossPromoItem> item = GetFirstAvailableCrossPromo();
  if (item) {
    // The item and both flags are set before the event, because the loader reads the current item
    // in its handler and an answer raised during the call would otherwise be overwritten.
    CurrentCrossPromoItem = std::move(item);
    isReadyToShow = false;
    isRequested = true;
    Events::CrossPromoRequested();
    return;
  }
  // No item left means every listed item has its reward received, so ending the polling routine
  // drops no owed reward. Callers inside a routine test isEnabled afterwards and leave.
  StopAllCoroutines();
  isEnabled = false;
  CurrentCrossPromoItem.reset();
  Events::CrossPromoNotAvailable();
}

void HalvoraCrossPromoManager::TryShowCrossPromo(bool showImmediately) {
  if (!Initialized || !isEnabled) return;
  const int level = Level();
  if (level < Data().showAfterLevel) {
    engine::Debug::Log("Crosspromo is not ready (below minimum level).");
    return;
  }
  if (Data().controlByLevel) {
    const int step = Data().showLevelStep;
    // The level is at least showAfterLevel here, so the difference is never negative; the wider
    // type keeps the subtraction from overflowing.
    const long long difference = static_cast<long long>(level) - Data().showAfterLevel;
    // With showAfterLevel 5 and step 3 the window may show at levels 5, 8 and 11. Step 0 allows
    // level 5 alone and also avoids dividing by zero.
    const bool onStep = step == 0 ? difference == 0 : difference % step == 0;
    if (!onStep) {
      engine::Debug::Log("Crosspromo is not ready (level step).");
      return;
    }
  } else if (engine::Time::time() < nextShowTime) {
    engine::Debug::Log("Crosspromo is not ready (time).");
    return;
  }
  if (!isReadyToShow) {
    engine::Debug::Log("Crosspromo is not ready (video).");
    return;
  }
  // Moved only once every gate has passed, so a refused attempt does not postpone the next show.
  nextShowTime = engine::Time::time() + Data().delayBetweenShows;
  Show(showImmediately);
}

// The pointer goes into the attributions vector, and a push_back may invalidate it; use it before
// anything is added.
CrossPromoAttribution* HalvoraCrossPromoManager::FindAttribution(const std::string& packageName) {
  for (CrossPromoAttribution& a : crossPromoSaveData.attributions)
    if (a.packageName == packageName) return &a;
  return nullptr;
}

void HalvoraCrossPromoManager::Save() { HalvoraCrossPromoSaveLoadSystem::SaveData(crossPromoSaveData); }

void HalvoraCrossPromoManager::CheckInstalledApps() {
  if (!CrossPromoData) return;
  // A copy: paying a reward may not change the list being walked.
  const std::vector<CrossPromoItem> items = Data().items;
  for (const CrossPromoItem& item : items) CheckInstalledApp(item);
}

// The result says whether the app is installed, not whether a reward was paid: a clicked app whose
// payment fails still returns true, and its reward stays owed.
bool HalvoraCrossPromoManager::CheckInstalledApp(const CrossPromoItem& item) {
  const bool installed = HalvoraCrossPromoPackageChecker::IsAppInstalled(item.packageName);
  // An install with no recorded click did not come from this promotion, so it earns nothing.
  if (installed && FindAttribution(item.packageName) == nullptr) {
    IllegalAttribution(item.packageName);
    return true;
  }
  const CrossPromoAttribution* attribution = FindAttribution(item.packageName);
  if (attribution == nullptr || !installed) return false;
  if (!attribution->clicked) return true;
  engine::Debug::Log("App " + item.packageName + " is installed.");
  if (!attribution->rewardReceived) ReceiveReward(item);
  return true;
}

void HalvoraCrossPromoManager::IllegalAttribution(const std::string& packageName) {
  // With both flags set the item is passed over by GetFirstAvailableCrossPromo and by
  // PayOwedRewards alike.
  crossPromoSaveData.attributions.push_back(CrossPromoAttribution{packageName, true, true});
  Save();
  engine::Debug::Log("App " + packageName + " already installed.");
}

bool HalvoraCrossPromoManager::ReceiveReward(const CrossPromoItem& item) {
  IRewardHandler* handler = rewardHandler;
  // The id is built from the package name, so each attempt for the same app asks under the same
  // id. A missing handler counts as not paid.
  const RewardPayment payment = handler ? handler->PayOnce(RewardId(item), item.reward) : RewardPayment::NotPaid;
  if (payment == RewardPayment::NotPaid) {
    // PayOwedRewards clears the flag before each pass, so a pass with several unpaid items logs
    // this warning once.
    if (!rewardOwed) {
      engine::Debug::LogWarning("Cross-promotion: the reward for " + item.packageName +
                                " could not be credited yet; it stays owed.");
    }
    rewardOwed = true;
    return false;
  }
  if (payment == RewardPayment::Paid) Halvora::SendEvent("crosspromo_rewarded", item.packageName);
  // Marked and saved only after the handler has answered. If the run ends between the credit and
  // the save, the next attempt finds the reward credited before and only marks it, without the
  // analytics or window events.
  if (CrossPromoAttribution* a = FindAttribution(item.packageName)) a->rewardReceived = true;
  Save();
  if (payment == RewardPayment::Paid) {
    engine::Debug::Log("Receiving reward for " + item.packageName + " : " + std::to_string(item.reward));
    Events::ReceiveReward(item.reward);
  } else {
    engine::Debug::Log("The reward for " + item.packageName + " was credited before; it is now marked received.");
  }
  return true;
}

void HalvoraCrossPromoManager::PayOwedRewards() {
  // Cleared before the loop because ReceiveReward sets it again for an item that still cannot be
  // paid; clearing it afterwards would end the retries.
  rewardOwed = false;
  if (!CrossPromoData) return;
  const std::vector<CrossPromoItem> items = Data().items;
  for (const CrossPromoItem& item : items) {
    const CrossPromoAttribution* a = FindAttribution(item.packageName);
    if (a == nullptr || !a->clicked || a->rewardReceived) continue;
    if (!HalvoraCrossPromoPackageChecker::IsAppInstalled(item.packageName)) continue;
    ReceiveReward(item);
  }
}

void HalvoraCrossPromoManager::SaveAttribution(const CrossPromoItem& item) {
  // Keeps one entry per package. A repeated click leaves the existing entry alone, so a received
  // reward cannot become payable again.
  if (FindAttribution(item.packageName) == nullptr) {
    crossPromoSaveData.attributions.push_back(CrossPromoAttribution{item.packageName, true, false});
    Save();
    engine::Debug::Log("App " + item.packageName + " is redirected and added to the list.");
  } else {
    engine::Debug::Log("App " + item.packageName + " already exists in the list.");
  }
}

void HalvoraCrossPromoManager::OnDownloadButtonClicked() {
  if (!CurrentCrossPromoItem) return;
  // A copy, since the events raised below could lead to another item becoming current.
  const CrossPromoItem item = *CurrentCrossPromoItem;
  if (!engine::Links::IsAllowed(item.promotedUrl)) {
    engine::Debug::LogError("Cross-promotion: the store link of " + item.packageName +
                            " is neither https nor the store's; it is not opened.");
    // The window has already hidden its play and close buttons by the time this runs, so it is
    // closed here rather than left without controls.
    Events::HideCrossPromoWindow();
    return;
  }
  Halvora::SendEvent("crosspromo_clicked", item.packageName);
  // Saved before leaving for the store: if the game is killed in the background, the click is
  // still known at the next start and the install is rewarded instead of being taken for an
  // earlier one.
  SaveAttribution(item);
  engine::Links::OpenURL(item.promotedUrl);
  canBeClosed = true;
}

void HalvoraCrossPromoManager::OnApplicationPause(bool paused) {
  if (paused || !Initialized || !isEnabled || !canBeClosed) return;
  // One check per tap; later resumes do nothing until the play button is tapped again.
  canBeClosed = false;
  if (CurrentCrossPromoItem && CheckInstalledApp(*CurrentCrossPromoItem)) {
    GetNextCrossPromo();  // any reward was paid inside the check
  } else {
    Events::HideCrossPromoWindow();
  }
}

void HalvoraCrossPromoManager::Update() {
  // A debugging aid: the S key of an attached keyboard opens the window, in debug builds only.
  if (Halvora::debug() && engine::Input::GetKeyDown(engine::KeyCode::S)) Show(true);
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
