#pragma once
// The item panel's level bar: "Level {0}/{1}" and a fill of level / maximum level (0 for a
// maximum of 0 or less, and never above 1). From its first frame to its destruction it follows
// every upgrade: the named item's level text is rewritten and the shine sweeps once (the
// shine's factor tweened from shinyStartValue to shinyEndValue over shinyTime seconds of game
// time after shinyDelay, then set back), a running sweep being completed first. The fill is left
// to the panel's own redraw.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui_effects/Shine.h"
#include "ui_anim/presets/ChangableCurve.h"

class InventoryItemUpgradeBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryItemUpgradeBar";

  engine::Ref<engine::Image> progressBar;
  engine::Ref<ui_effects::Shine> shinyEffect;
  float shinyStartValue = 0;
  float shinyEndValue = 1;
  float shinyTime = 0.5f;
  float shinyDelay = 0;
  Features::SimpleAnimation::ChangableCurve shinyCurve;
  engine::Ref<engine::Text> levelText;
  std::string levelTextFormat = "Level {0}/{1}";

  void RedrawImmediately(int level, int maxLevel);
  void Redraw(int level, int maxLevel);

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("progressBar", progressBar);
    v("shinyEffect", shinyEffect);
    v("shinyStartValue", shinyStartValue);
    v("shinyEndValue", shinyEndValue);
    v("shinyTime", shinyTime);
    v("shinyDelay", shinyDelay);
    v("shinyCurve", shinyCurve);
    v("levelText", levelText);
    v("levelTextFormat", levelTextFormat);
  }

 private:
  void UpdateProgress(const std::string& uniqueID);
  void SetLevelText(int level, int maxLevel);

  tween::Tween shinyTween{};
  engine::Subscription upgraded{};
};
