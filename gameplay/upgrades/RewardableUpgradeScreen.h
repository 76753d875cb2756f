#pragma once
// The reward screen of a destroyed rewardable obstacle: it shows one upgrade (the level is in
// UpgradesStarted already). While enabled it listens to its two buttons:
//  - close: UpgradesSelectedRequest with the upgrade's id once, then OnHideRequest, then a tap;
//  - ads: a tap, the rewarded ad "rew_rewardable_obstacle" (none available: the no-rewarded-ad
//    toast, and the screen stays) and, when the reward is earned, UpgradesSelectedRequest with the
//    id listed twice (the upgrade applies twice), then OnHideRequest. An ad without reward
//    changes nothing.
// The screen grants once: after the first grant both buttons do nothing. OnHideRequest is what
// the obstacle's provider listens to in order to hide the screen (with Hide(callback)).
#include <functional>
#include <string>
#include <string_view>

#include "core/ui/UIElements.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "gameplay/upgrades/UpgradesView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

class RewardableUpgradeScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "RewardableUpgradeScreen";
  static constexpr const char* RewardedPlace = "rew_rewardable_obstacle";

  /// Raised with the screen once its upgrade has been granted: the screen wants to be hidden.
  static inline engine::Event<RewardableUpgradeScreen&> OnHideRequest;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<UpgradesView> upgradeView;
  Core::UI::Foundation::UIConfig config;

  void Show(const UpgradeData* upgradeData);
  void Hide(std::function<void()> callback = {});
  /// The id of the upgrade shown ("" before Show).
  const std::string& UpgradeID() const { return upgradeId; }
  bool IsGranted() const { return granted; }

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnEnable() override;
  void OnDisable() override { listeners.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("adsButton", adsButton);
    v("closeButton", closeButton);
    v("upgradeView", upgradeView);
    v("config", config);
  }

 private:
  void OnCloseClicked();
  void OnAdsClicked();
  void Grant(int times);

  std::string upgradeId;
  bool granted = false;
  engine::SubscriptionSet listeners;
};
