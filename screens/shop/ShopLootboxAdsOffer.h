#pragma once
// The ad lootbox on the shop screen: claimed for free (the tutorial's free claim) or by watching a
// rewarded ad ("rew_shop_lootbox"), then locked behind the shop's saved timer "shop_lootbox_ads"
// (adLootboxTimerInMinutes, wall clock, so it survives restarts).
//
// Looks (statesData; each state's enableOnState objects on, then its disableOnState off): Free
// while the lock is over and the free flag is set, Rv while the lock is over, Timer while it runs.
// A click while the lock runs claims nothing (only the free claim may be taken then); with
// rewarded ads switched off by the pack the claim needs no ad; a refused ad shows the no-ad toast
// at the button. The free claim is taken once: the flag clears when it is granted.
//
// The offer listens to the timer only while it is enabled: a timer that ends after the shop tab
// was left reaches no destroyed offer.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/helpers/TimerView.h"
#include "meta/shop/LootboxDropGenerator.h"
#include "meta/shop/LootboxType.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"

namespace Core::Shop {

class ShopLootboxAdsOffer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.ShopLootboxAdsOffer";
  using StateType = ShopService::AdLootboxState;

  struct StateData {
    StateType type = StateType::None;
    std::vector<engine::Ref<engine::GameObject>> enableOnState;
    std::vector<engine::Ref<engine::GameObject>> disableOnState;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("enableOnState", enableOnState);
      v("disableOnState", disableOnState);
    }
  };

  LootboxType lootboxType = LootboxType::Common;
  engine::Ref<LootboxDropGenerator> predefinedDropGenerator;
  engine::Ref<LootboxDropGenerator> randomDropGenerator;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<Core::Helpers::TimerView> timerView;
  std::vector<StateData> statesData;

  bool IsFree() const { return isFree; }
  StateType State() const { return state; }

  void SetFree(bool free);
  void Redraw();
  /// Switches to the look of `newState` (its entry of statesData, found through the map built on
  /// creation; a state without an entry is logged and changes nothing).
  void SetState(StateType newState);
  /// Starts the lock (a stored lock that has not ended keeps its end) and shows Timer.
  void SetTimer();
  /// Grants the lootbox without asking for an ad: drawn from predefinedDropGenerator when the
  /// free flag is set (the flag then clears), else from randomDropGenerator; then SetTimer(). A
  /// missing generator is logged and grants nothing.
  void InvokePurchase();
  bool HasFreeReward() const;
  void OnClicked();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("lootboxType", lootboxType);
    v("predefinedDropGenerator", predefinedDropGenerator);
    v("randomDropGenerator", randomDropGenerator);
    v("purchaseButton", purchaseButton);
    v("timerView", timerView);
    v("statesData", statesData);
  }

 private:
  void BuildStatesMap();

  bool isFree = false;
  StateType state = StateType::None;
  std::unordered_map<StateType, size_t> statesMap;  // state -> index in statesData
  engine::Subscription click;
  engine::SubscriptionSet timerEvents;
};

}  // namespace Core::Shop
