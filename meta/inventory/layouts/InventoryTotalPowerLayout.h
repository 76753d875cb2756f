#pragma once
// The total power label of the inventory. From its first frame it shows the player's total power
// and follows every change of it (the value is read again, the event's values are not used): the
// number counts from the value shown to the new one over counterTime seconds of game time, the
// rise or fall parts show during the count, the text is tinted with the rise or fall colour over
// colorChangeTime and set back to its resting colour, and the label pops (scalePreset). A change
// during a count completes that count first (its parts hidden). The resting colour is the text's
// colour on the first frame, so a tint interrupted by the next change never becomes the resting
// colour. An unchanged value still pops the label and counts to itself, without tint or parts.
#include <string_view>

#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ScalePreset.h"

class InventoryTotalPowerLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryTotalPowerLayout";
  using InventoryParts = Core::InventorySystem::Inventory::UI::InventoryParts;

  engine::Ref<engine::Text> powerText;
  float counterTime = 0.7f;
  InventoryParts enableOnUpgrade;
  InventoryParts enableOnDowngrade;
  float colorChangeTime = 0.3f;
  Features::SimpleAnimation::ChangableCurve colorChangeCurve;
  engine::Color upgradeColor = engine::Color::green;
  engine::Color downgradeColor = engine::Color::red;
  engine::Ref<engine::Transform> animatedObject;
  Features::SimpleAnimation::ScalePreset scalePreset;

  int CurrentTotalPower() const { return currentTotalPower; }

  void Redraw(bool withAnimation);
  void SetPowerText(int power);
  void AnimateCounter(int totalPower);

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("powerText", powerText);
    v("counterTime", counterTime);
    v("enableOnUpgrade", enableOnUpgrade);
    v("enableOnDowngrade", enableOnDowngrade);
    v("colorChangeTime", colorChangeTime);
    v("colorChangeCurve", colorChangeCurve);
    v("upgradeColor", upgradeColor);
    v("downgradeColor", downgradeColor);
    v("animatedObject", animatedObject);
    v("scalePreset", scalePreset);
  }

 private:
  int currentTotalPower{};
  engine::Color restingColor{};
  tween::Sequence animationSequence{};
  tween::Tween tint{};
  engine::Subscription changed{};
};
