#pragma once
// One floating damage number: its text (the value rounded up), colour and icon, and a show that
// drifts it by a random offset and then hides it.
//
// Drift: origin = a random entry of originOffset (zero when empty); direction = a random point of
// the unit circle, normalised; distance = uniform in [minOffsetRadius, maxOffsetRadius]; the move
// animation's offset = (origin.x + direction.x x r, origin.y, origin.z + direction.y x r).
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"

class UIDamageView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIDamageView";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Image> icon;
  std::vector<engine::Vector3> originOffset;
  float minOffsetRadius = 0.0f;
  float maxOffsetRadius = 0.0f;
  engine::Ref<Features::SimpleAnimation::OnEnableMoveAnimation> moveAnimation;

  UIDamageView() = default;

  void Redraw(float value, engine::Color color, const engine::Sprite* sprite);
  void Animate(std::function<void()> callback);
  /// The drift for the next show (see the top of this file).
  engine::Vector3 RandomOffset() const;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("valueText", valueText);
    v("icon", icon);
    v("originOffset", originOffset);
    v("minOffsetRadius", minOffsetRadius);
    v("maxOffsetRadius", maxOffsetRadius);
    v("moveAnimation", moveAnimation);
  }
};
