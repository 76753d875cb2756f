#pragma once
// One card of the upgrade offer. Redraw shows an upgrade (its id, icon and info text; the title
// stays as laid out). While enabled the card listens to its two buttons: the select button
// raises OnSelect(this) and then taps; the extra button taps, asks for the rewarded ad
// "rew_extra_power_up" (no ad available: the no-rewarded-ad toast) and raises OnExtraSelect(this)
// when the reward is earned. Select and Unselect switch the select lists with animation and
// scale the card to the selected or default preset (game time); Lock switches the lock lists at
// once; SetExtraOption(true) shows the extra button with animation and switches the select
// button off at once, SetExtraOption(false) hides the extra button with animation.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ScalePreset.h"

class UpgradesView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UpgradesView";
  static constexpr const char* ExtraRewardedPlace = "rew_extra_power_up";

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Button> extraSelectButton;
  Features::SimpleAnimation::ScalePreset defaultScalePreset;
  Features::SimpleAnimation::ScalePreset selectedScalePreset;
  std::vector<engine::Ref<engine::GameObject>> enableOnSelect;
  std::vector<engine::Ref<engine::GameObject>> disableOnSelect;
  std::vector<engine::Ref<engine::GameObject>> enableOnLock;
  std::vector<engine::Ref<engine::GameObject>> disableOnLock;

  engine::Event<UpgradesView*> OnSelect;
  engine::Event<UpgradesView*> OnExtraSelect;

  /// The id of the upgrade shown.
  const std::string& ID() const { return id; }

  void Redraw(const std::string& upgradeId, const engine::Sprite& upgradeIcon, const std::string& info);
  void Select();
  void Unselect();
  void Lock();
  void SetExtraOption(bool enabled);

  void OnEnable() override;
  void OnDisable() override { clicks.Reset(); }
  void OnDestroy() override { scaleTween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("icon", icon);
    v("titleText", titleText);
    v("infoText", infoText);
    v("selectButton", selectButton);
    v("extraSelectButton", extraSelectButton);
    v("defaultScalePreset", defaultScalePreset);
    v("selectedScalePreset", selectedScalePreset);
    v("enableOnSelect", enableOnSelect);
    v("disableOnSelect", disableOnSelect);
    v("enableOnLock", enableOnLock);
    v("disableOnLock", disableOnLock);
  }

 private:
  void OnSelectClicked();
  void OnExtraSelectClicked();
  void PlayScale(Features::SimpleAnimation::ScalePreset& preset);

  std::string id;
  tween::Tween scaleTween;
  engine::SubscriptionSet clicks;
};
