/*
 * Runs the invite from start-up to payment. Start launches InitRoutine, which waits for the SDK,
 * parses the remote record into the shared DiscordData and loads the saved record; what it finds
 * decides between offering, paying for an old tap and staying off. Automatic offers pass through
 * TryShowDiscord, and the window is reached through events. The join tap is saved first, the
 * return to the game then calls ReceiveReward, and a failed payment leaves rewardOwed set for a
 * later try. Data() dereferences the optional, so it may be used only once the record is stored.
 */
#include "studio/discord/HalvoraDiscordManager.h"

#include <fmt/format.h>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Links.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/discord/HalvoraDiscordEvents.h"
#include "studio/discord/HalvoraDiscrodSaveLoadSystem.h"

namespace Wexlor::HalvoraExternals::Discord {

using HalvoraSpace::Halvora;
using HalvoraSpace::HalvoraManager;
using Events = HalvoraDiscordEvents;

void HalvoraDiscordManager::Init() {
  if (instance) return;
  engine::GameObject* original = engine::ContentLoader::LoadPrefab(TemplatePath);
  if (original == nullptr) {
    engine::Debug::LogError(fmt::format("Community invite: no template \"{}\"; the invite is off.", TemplatePath));
    return;
  }
  engine::GameObject* copy = engine::Instantiate(original);
  copy->name = "[HalvoraDiscordManager]";
  engine::DontDestroyOnLoad(copy);
  instance = copy->GetComponent<HalvoraDiscordManager>();
  if (!instance) engine::Debug::LogError(fmt::format("Community invite: the template \"{}\" has no manager.", TemplatePath));
  HalvoraDiscrodSaveLoadSystem::Initialize();
}

HalvoraDiscordManager* HalvoraDiscordManager::Instance() { return instance.Get(); }

void HalvoraDiscordManager::Show(bool showImmediately) {
  Halvora::SendEvent("discord_shown", "");
  if (showImmediately) {
    Events::ShowCrossPromoWindowImmediately();
  } else {
    Events::ShowCrossPromoWindowWithDelay();
  }
}

// The pointer is kept but not owned, so whoever set a handler has to pass null before destroying
// it.
void HalvoraDiscordManager::SetRewardHandler(IRewardHandler* handler) {
  rewardHandler = handler;
  HalvoraDiscordManager* manager = instance.Get();
  if (handler != nullptr && manager != nullptr && manager->rewardOwed) manager->ReceiveReward();
}

void HalvoraDiscordManager::Start() {
  instance = this;
  subscriptions += Events::OnJoinButtonClicked.Subscribe([this] { OnJoinButtonClicked(); });
  engine::StartRoutine(InitRoutine(), this);
}

void HalvoraDiscordManager::OnDestroy() {
  subscriptions.Reset();
  // The reference reads null once this object is destroyed; another live manager keeps the state.
  if (!instance || instance.Get() == this) {
    Initialized = false;
    DiscordData.reset();
  }
}

int HalvoraDiscordManager::Level() const { return HalvoraManager::halvoraSavedSettings.level; }

engine::Routine HalvoraDiscordManager::InitRoutine() {
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });

  const std::string& text = HalvoraManager::remoteConfig.DiscordData;
  if (engine::Json::IsBlank(text)) co_return;
  std::optional<engine::JsonValue> value = engine::Json::Parse(text, "DiscordData: ");
  if (!value) co_return;
  if (!value->is_object()) {
    engine::Debug::LogError("DiscordData: the text is not a JSON object; the invite is off.");
    co_return;
  }
  Discord::DiscordData data;
  engine::Json::Overlay(*value, data, "DiscordData: ");
  DiscordData = std::move(data);
  isEnabled = Data().enabled;
  if (!isEnabled) co_return;

  std::optional<DiscordSaveData> saved = HalvoraDiscrodSaveLoadSystem::LoadData();
  if (!saved) {
    isEnabled = false;  // an unreadable record is not overwritten: the invite sits this run out
    co_return;
  }
  discordSaveData = *saved;
  // This branch ends without setting Initialized or starting UpdateRoutine, so TryShowDiscord
  // makes no offer and an unpaid reward needs its own retry loop.
  if (discordSaveData.clicked) {
    // A tap whose return was never seen pays now; the offer is not shown again.
    if (!discordSaveData.rewardReceived && !ReceiveReward()) engine::StartRoutine(OwedRewardRoutine(), this);
    co_return;
  }
  Initialized = true;
  engine::StartRoutine(UpdateRoutine(), this);
  if (Level() >= Data().showAfterLevel && Data().showAfterGameStart) {
    co_await engine::WaitForSeconds(Data().delayAfterStart);
    // The gates are checked again after the wait, because UpdateRoutine runs meanwhile and a
    // level-up may already have shown the window and moved nextShowTime.
    TryShowDiscord(true);
  }
}

engine::Routine HalvoraDiscordManager::OwedRewardRoutine() {
  while (rewardOwed) {
    co_await engine::WaitForSeconds(1);
    // SetRewardHandler may have paid during the wait, hence the second look at rewardOwed.
    if (rewardOwed) ReceiveReward();
  }
}

engine::Routine HalvoraDiscordManager::UpdateRoutine() {
  int previousLevel = Level();
  for (;;) {
    co_await engine::WaitForSeconds(1);
    if (rewardOwed) ReceiveReward();
    const int level = Level();
    if (level <= previousLevel) continue;
    // The new level is stored before the gates are tried, so an offer refused for time is not
    // repeated until the next level-up. Going from 4 to 7 between two checks gives one attempt.
    previousLevel = level;
    if (level >= Data().showAfterLevel) TryShowDiscord(false);
  }
}

void HalvoraDiscordManager::TryShowDiscord(bool showImmediately) {
  if (!Initialized || !isEnabled || discordSaveData.clicked) return;
  if (Level() < Data().showAfterLevel) {
    engine::Debug::Log("HalvoraDiscord: Discord offer is not ready (level).");
    return;
  }
  if (engine::Time::time() < nextShowTime) {
    engine::Debug::Log("HalvoraDiscord: Discord offer is not ready (time).");
    return;
  }
  // With delayBetweenShows at 60, a show at 100 s sets nextShowTime to 160: a try at 159 is
  // refused, one at 160 passes. The time moves when the show is requested, not when the window
  // opens.
  nextShowTime = engine::Time::time() + Data().delayBetweenShows;
  Show(showImmediately);
}

// A refused link returns before clicked is set, so the offer stays open for a later show. For an
// accepted link, saving clicked here lets the next start pay if the game is killed before the
// player returns.
void HalvoraDiscordManager::OnJoinButtonClicked() {
  if (!DiscordData) return;
  if (!engine::Links::IsAllowed(Data().discordUrl)) {
    engine::Debug::LogError("Community invite: the invite link is neither https nor the store's; it is not opened.");
    Events::CloseDiscordWindow();
    return;
  }
  Halvora::SendEvent("discord_join", "");
  engine::Links::OpenURL(Data().discordUrl);
  discordSaveData.clicked = true;
  HalvoraDiscrodSaveLoadSystem::SaveData(discordSaveData);
  canBeClosed = true;
}

// canBeClosed limits this to the first resume after a join tap; other resumes leave the window
// alone. The window is told to close even if the payment failed, and UpdateRoutine keeps trying
// the owed reward.
void HalvoraDiscordManager::OnApplicationPause(bool paused) {
  if (paused || !Initialized || !isEnabled || !canBeClosed) return;
  canBeClosed = false;
  if (discordSaveData.clicked && !discordSaveData.rewardReceived) ReceiveReward();
  Events::HideDiscordWindow();
}

// PayOnce runs before the save, with the same RewardId on each try. If the game dies between the
// two, the next start calls PayOnce again; the answer that the reward was credited before then
// sets rewardReceived without a second analytics event or signal.
bool HalvoraDiscordManager::ReceiveReward() {
  if (!DiscordData) return false;
  IRewardHandler* handler = rewardHandler;
  const int reward = Data().reward;
  const RewardPayment payment = handler ? handler->PayOnce(RewardId, reward) : RewardPayment::NotPaid;
  if (payment == RewardPayment::NotPaid) {
    if (!rewardOwed) engine::Debug::LogWarning("HalvoraDiscord: the join reward could not be credited yet; it stays owed.");
    rewardOwed = true;
    return false;
  }
  rewardOwed = false;
  if (payment == RewardPayment::Paid) Halvora::SendEvent("discord_reward", "");
  discordSaveData.rewardReceived = true;
  HalvoraDiscrodSaveLoadSystem::SaveData(discordSaveData);
  if (payment == RewardPayment::Paid) {
    engine::Debug::Log("Receiving reward for join : " + std::to_string(reward));
    Events::ReceiveReward(reward);
  } else {
    engine::Debug::Log("HalvoraDiscord: the join reward was credited before; it is now marked received.");
  }
  return true;
}

// The key calls Show directly, so the level, time and clicked gates are skipped and nextShowTime
// does not move.
void HalvoraDiscordManager::Update() {
  // A debugging aid: the S key of an attached keyboard opens the window, in debug builds only.
  if (Halvora::debug() && engine::Input::GetKeyDown(engine::KeyCode::S)) Show(true);
}

}  // namespace Wexlor::HalvoraExternals::Discord
