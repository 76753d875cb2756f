/*
 * Builds each UI tween from a pair of lambdas that read and write one property of the element,
 * passes them to To with the end value and duration, and ties the result to the element through
 * SetTarget. The lambdas hold the raw element pointer, so that tie is what ends the tween before
 * it can touch a destroyed element. Every function checks the element before building anything.
 */
#include "platform/tween/TweenUi.h"

#include <string>

#include "platform/engine/Debug.h"

namespace tween {

using engine::Color;
using engine::Vector2;

namespace {

// Asks engine::Alive instead of testing for null, so a destroyed element behind a non-null pointer
// is refused too. `what` puts the name of the calling function in the log.
bool Present(const engine::Object* o, const char* what) {
  if (engine::Alive(o)) return true;
  engine::Debug::LogError(std::string("Tween: ") + what + " on a missing or destroyed element.");
  return false;
}

// Returns the handle as its own type H, so callers still get a Tweener of the right value type
// whatever SetTarget returns.
template <class H>
H Targeted(H h, const engine::Object* target) {
  h.SetTarget(target);
  return h;
}

}  // namespace

Tweener<float> DOFade(engine::CanvasGroup* g, float endValue, float duration) {
  if (!Present(g, "DOFade")) return {};
  return Targeted(To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endValue, duration), g);
}

Tweener<float> DOFade(engine::Graphic* g, float endValue, float duration) {
  if (!Present(g, "DOFade")) return {};
  // Only the alpha channel is written, so changes other code makes to red, green or blue during
  // the fade are kept.
  return Targeted(To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endValue, duration),
                  g);
}

Tweener<Color> DOColor(engine::Graphic* g, Color endValue, float duration) {
  if (!Present(g, "DOColor")) return {};
  // Writes all four channels, alpha included, so a DOFade running on the same graphic competes
  // with it for the alpha.
  return Targeted(To([g] { return g->color; }, [g](Color c) { g->color = c; }, endValue, duration), g);
}

Tweener<float> DOFillAmount(engine::Image* image, float endValue, float duration) {
  if (!Present(image, "DOFillAmount")) return {};
  return Targeted(To([image] { return image->fillAmount(); },
                     [image](float f) { image->SetFillAmount(f); }, endValue, duration),
                  image);
}

Tweener<Vector2> DOAnchorPos(engine::RectTransform* r, Vector2 endValue, float duration) {
  if (!Present(r, "DOAnchorPos")) return {};
  return Targeted(To([r] { return r->anchoredPosition(); },
                     [r](Vector2 p) { r->SetAnchoredPosition(p); }, endValue, duration),
                  r);
}

Tweener<float> DOAnchorPosX(engine::RectTransform* r, float endValue, float duration) {
  if (!Present(r, "DOAnchorPosX")) return {};
  // The setter reads y afresh at each step, so X and Y tweens can run together: from (10, 5), an X
  // step to 20 writes (20, 5), and a Y step to 8 then writes (20, 8).
  return Targeted(To([r] { return r->anchoredPosition().x; },
                     [r](float x) { r->SetAnchoredPosition(Vector2(x, r->anchoredPosition().y)); },
                     endValue, duration),
                  r);
}

Tweener<float> DOAnchorPosY(engine::RectTransform* r, float endValue, float duration) {
  if (!Present(r, "DOAnchorPosY")) return {};
  return Targeted(To([r] { return r->anchoredPosition().y; },
                     [r](float y) { r->SetAnchoredPosition(Vector2(r->anchoredPosition().x, y)); },
                     endValue, duration),
                  r);
}

Tweener<Vector2> DOSizeDelta(engine::RectTransform* r, Vector2 endValue, float duration) {
  if (!Present(r, "DOSizeDelta")) return {};
  return Targeted(To([r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, endValue,
                     duration),
                  r);
}

Tweener<Vector2> DONormalizedPos(engine::ScrollRect* s, Vector2 endValue, float duration) {
  if (!Present(s, "DONormalizedPos")) return {};
  return Targeted(To([s] { return s->normalizedPosition(); },
                     [s](Vector2 p) { s->SetNormalizedPosition(p); }, endValue, duration),
                  s);
}

}  // namespace tween
