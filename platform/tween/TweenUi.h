#pragma once
// Tweens of UI elements. Each takes the element as its target (killed with it, and by
// Kill(element)); a missing element logs an error and gives an empty handle, on which every call
// does nothing.
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Tween.h"

namespace tween {

Tweener<float> DOFade(engine::CanvasGroup* group, float endValue, float duration);
/// The alpha of the graphic's colour (its other channels stay).
Tweener<float> DOFade(engine::Graphic* graphic, float endValue, float duration);
Tweener<engine::Color> DOColor(engine::Graphic* graphic, engine::Color endValue, float duration);
Tweener<float> DOFillAmount(engine::Image* image, float endValue, float duration);

Tweener<engine::Vector2> DOAnchorPos(engine::RectTransform* rect, engine::Vector2 endValue,
                                     float duration);
Tweener<float> DOAnchorPosX(engine::RectTransform* rect, float endValue, float duration);
Tweener<float> DOAnchorPosY(engine::RectTransform* rect, float endValue, float duration);
Tweener<engine::Vector2> DOSizeDelta(engine::RectTransform* rect, engine::Vector2 endValue,
                                     float duration);

/// The scroll view's normalized position ((0, 0) bottom-left, (1, 1) top-right).
Tweener<engine::Vector2> DONormalizedPos(engine::ScrollRect* scroll, engine::Vector2 endValue,
                                         float duration);

}  // namespace tween
