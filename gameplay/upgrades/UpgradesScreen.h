#pragma once
// The upgrade offer screen: one card per offered upgrade. While enabled it listens to its cards
// and to the apply and refresh buttons.
//  - A card's select: SelectUpgradeRequest; on Success the select lists switch, the card becomes
//    the selected one (the previous one unselected) and loses its extra button, and every other
//    card gets its extra option (its select button goes).
//  - A card's extra select (after its rewarded ad): SelectExtraUpgradeRequest; on Success the card
//    becomes the extra selection (the previous one unselected), loses its extra button, every card
//    that is neither selection is locked and the refresh button goes.
//  - Apply: a tap, the ids of the selection and then of the extra selection, the interstitial
//    "int_power_up_selected" (when one is available), then UpgradesSelectedRequest with the ids and
//    HideUpgradesScreen. Without a selection, or a second time, it does nothing.
//  - Refresh: a tap, the rewarded ad "rew_reroll_power_up" (none available: the no-rewarded-ad
//    toast) and, when earned, RefreshUpgradesRequest.
// Redraw shows upgrade i on card i; a card without an upgrade (a short offer) is switched off, and
// upgrades beyond the cards are not shown. Refresh (a new offer) switches the refresh lists,
// takes every card's extra button away, unselects every card and redraws; the selections are kept,
// so an apply after a reroll applies what those cards show now.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/UIElements.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "gameplay/upgrades/UpgradesView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

class UpgradesScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "UpgradesScreen";
  static constexpr const char* SelectedInterstitialPlace = "int_power_up_selected";
  static constexpr const char* RerollRewardedPlace = "rew_reroll_power_up";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> applyButton;
  engine::Ref<engine::Button> refreshButton;
  std::vector<engine::Ref<UpgradesView>> views;
  std::vector<engine::Ref<engine::GameObject>> enableOnSelect;
  std::vector<engine::Ref<engine::GameObject>> disableOnSelect;
  std::vector<engine::Ref<engine::GameObject>> enableOnRefresh;
  std::vector<engine::Ref<engine::GameObject>> disableOnRefresh;
  Core::UI::Foundation::UIConfig config;

  void Show(const std::vector<UpgradeData*>& upgrades);
  void Redraw(const std::vector<UpgradeData*>& upgrades);
  void Refresh(const std::vector<UpgradeData*>& upgrades);
  void Hide(std::function<void()> callback);

  UpgradesView* SelectedView() const { return selectedView.Get(); }
  UpgradesView* SelectedExtraView() const { return selectedExtraView.Get(); }

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnEnable() override;
  void OnDisable() override { listeners.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("applyButton", applyButton);
    v("refreshButton", refreshButton);
    v("views", views);
    v("enableOnSelect", enableOnSelect);
    v("disableOnSelect", disableOnSelect);
    v("enableOnRefresh", enableOnRefresh);
    v("disableOnRefresh", disableOnRefresh);
    v("config", config);
  }

 private:
  void OnViewSelected(UpgradesView* view);
  void OnViewExtraSelected(UpgradesView* view);
  void OnApplyButtonClicked();
  void OnRefreshButtonClicked();

  engine::Ref<UpgradesView> selectedView;
  engine::Ref<UpgradesView> selectedExtraView;
  bool applied = false;
  engine::SubscriptionSet listeners;
};
