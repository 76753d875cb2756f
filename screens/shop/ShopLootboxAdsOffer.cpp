/*
 * Drives the ad lootbox's button and looks from the shop service's state. A click asks the service
 * for a claim and acts on its answer; the timer's start and end events, and enabling the offer,
 * lead to Redraw, which asks the service for the state and hands it to SetState. The isFree flag
 * is held here and passed to the service with each question, so it has to be up to date before
 * Redraw.
 */
#include "screens/shop/ShopLootboxAdsOffer.h"

#include <fmt/format.h>

#include "core/services/Service.h"
#include "core/ui/IWarningUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"

namespace Core::Shop {

using ::Infrastructure::Services::Service;

void ShopLootboxAdsOffer::BuildStatesMap() {
  // emplace leaves an existing key alone: entries of types Free, Timer, Free give Free -> 0 and
  // Timer -> 1, and index 2 is never used.
  statesMap.clear();
  // The first entry of a state is its look, as a linear search would find it.
  for (size_t i = 0; i < statesData.size(); ++i) statesMap.emplace(statesData[i].type, i);
}

void ShopLootboxAdsOffer::Awake() {
  BuildStatesMap();
  if (engine::Button* b = purchaseButton.Get()) click = b->onClick.Subscribe([this] { OnClicked(); });
}

void ShopLootboxAdsOffer::OnDestroy() { click.Reset(); }

void ShopLootboxAdsOffer::OnEnable() {
  if (!Service::Has<ShopService>()) return;
  SavableTimer& timer = Service::Get<ShopService>().AdLootboxTimer();
  // Drops subscriptions from an earlier enable, so that one timer event does not redraw twice.
  timerEvents.Reset();
  // A claim starts the lock (also one granted when an ad ends); its end opens the offer again.
  timerEvents.Add(timer.OnStart.Subscribe([this](Core::Helpers::Timer&, engine::TimeSpan) { Redraw(); }));
  timerEvents.Add(timer.OnComplete.Subscribe([this](Core::Helpers::Timer&, engine::TimeSpan) { Redraw(); }));
  if (Core::Helpers::TimerView* view = timerView.Get()) view->Init(&timer);
  // The timer may have started or ended while the offer was disabled and not listening, so the
  // look is brought up to date here.
  Redraw();
}

void ShopLootboxAdsOffer::OnDisable() {
  timerEvents.Reset();
  // Detaches the view from the service's timer, which OnEnable hands over again.
  if (Core::Helpers::TimerView* view = timerView.Get()) view->Init(nullptr);
}

void ShopLootboxAdsOffer::SetFree(bool free) {
  isFree = free;
  // Shows Free without asking the service; a later Redraw shows whatever state the service gives
  // for the flag.
  if (free) SetState(StateType::Free);
  else Redraw();
}

bool ShopLootboxAdsOffer::HasFreeReward() const {
  return Service::Has<ShopService>() && Service::Get<ShopService>().HasFreeReward(isFree);
}

void ShopLootboxAdsOffer::Redraw() {
  if (!Service::Has<ShopService>()) return;
  SetState(Service::Get<ShopService>().GetAdLootboxState(isFree));
}

void ShopLootboxAdsOffer::SetState(StateType newState) {
  state = newState;
  const auto it = statesMap.find(newState);
  // The index is checked as well because the map is built once in Awake, and statesData is a
  // public field that could have shrunk since.
  if (it == statesMap.end() || it->second >= statesData.size()) {
    engine::Debug::LogError(fmt::format("ShopLootboxAdsOffer: no look for state {}.", static_cast<int>(newState)));
    return;
  }
  // Switching on comes first, so an object in both lists ends up off.
  const StateData& d = statesData[it->second];
  for (const auto& o : d.enableOnState)
    if (engine::GameObject* g = o.Get()) g->SetActive(true);
  for (const auto& o : d.disableOnState)
    if (engine::GameObject* g = o.Get()) g->SetActive(false);
}

void ShopLootboxAdsOffer::SetTimer() {
  if (!Service::Has<ShopService>()) return;
  Service::Get<ShopService>().StartLock();
  SetState(StateType::Timer);
}

void ShopLootboxAdsOffer::InvokePurchase() {
  if (!Service::Has<ShopService>()) return;
  LootboxDropGenerator* generator = isFree ? predefinedDropGenerator.Get() : randomDropGenerator.Get();
  if (generator == nullptr) {
    engine::Debug::LogError("ShopLootboxAdsOffer: the ad lootbox has no drop generator; nothing is granted.");
    return;
  }
  // The items are owned (and saved) before the lock starts and before anything is shown.
  Service::Get<ShopService>().GrantLootbox(lootboxType, *generator);
  // Cleared only after the generator was chosen by it and the grant was made; a missing generator
  // returns earlier and keeps the free claim.
  isFree = false;  // the free claim is taken once
  SetTimer();
}

void ShopLootboxAdsOffer::OnClicked() {
  if (!Service::Has<ShopService>()) return;
  ShopService& shop = Service::Get<ShopService>();
  const ShopService::AdLootboxClaim result =
      shop.ClaimAdLootbox(lootboxType, isFree, predefinedDropGenerator.Get(), randomDropGenerator.Get());
  switch (result) {
    case ShopService::AdLootboxClaim::Granted:
      // Has to be cleared before Redraw, which passes the flag to the service to get the new
      // state.
      isFree = false;  // the free claim is taken once
      Redraw();
      break;
    case ShopService::AdLootboxClaim::NoRewardedAd: {
      engine::Button* b = purchaseButton.Get();
      // Without a button the toast is placed at the default vector.
      Core::UI::Providers::INoRvAvailableWarningUIProvider::Show(b != nullptr ? b->transform()->position() : engine::Vector3{});
      break;
    }
    // Other results change neither the flag nor the look; the haptic tap below still plays.
    default: break;
  }
  haptics::Haptics::MediumTap();
}

}  // namespace Core::Shop
