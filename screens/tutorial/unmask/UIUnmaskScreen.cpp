#include "screens/tutorial/unmask/UIUnmaskScreen.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "screens/tutorial/unmask/UnmaskUIProvider.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core {

using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
const engine::Sprite& NoSprite() {
  static const engine::Sprite none;
  return none;
}
}  // namespace

engine::RectTransform* UIUnmaskScreen::RectTransform() const { return engine::RectTransform::Of(transform()); }

bool UIUnmaskScreen::Initialize(const UnmaskSettings& s) {
  // The followed element is taken once, before anything changes: settings that name none leave
  // the screen as the template made it and the provider takes it down again.
  engine::Transform* element = nullptr;
  if (s.withTargetProvider) {
    if (UnmaskTargetProvider* provider = s.targetProvider.Get()) element = provider->GetTarget();
  } else {
    element = s.target.Get();
  }
  if (element == nullptr) return false;
  followed = element;
  following = true;

  if (engine::Image* bg = background.Get()) {
    bg->color.a = s.backgroundAlpha;
    if (engine::RectTransform* rect = bg->rectTransform()) {
      engine::Vector2 p = rect->anchoredPosition();
      p.y = s.backgroundVerticalOffset;
      rect->SetAnchoredPosition(p);
    }
  }

  // The first placement happens inside StartRoutine, before the mask is sized; the placement
  // moves the hole's position only, so the order does not change where it ends up.
  engine::StopRoutine(followRoutine);
  followRoutine = engine::StartRoutine(Follow(s.handOffsetFromTarget), this);

  if (s.withSprite) {
    if (engine::Image* m = mask.Get()) {
      m->sprite = s.maskSprite;
      m->SetPixelsPerUnitMultiplier(s.slicePixelPerUnit);
      if (engine::RectTransform* rect = m->rectTransform()) rect->SetSizeDelta(s.maskSize);
    }
    if (engine::RectTransform* t = target.Get()) t->SetSizeDelta(s.maskSize);
  }

  if (s.withHand) {
    if (engine::RectTransform* h = hand.Get()) {
      h->gameObject()->SetActive(true);
      h->SetRotation(engine::Quaternion::Euler(s.handRotation));
    }
  }

  if (s.withExtraPrefab) {
    if (engine::RectTransform* parent = extraPrefabParent.Get()) {
      parent->gameObject()->SetActive(true);
      if (s.extraPrefab != nullptr) {
        engine::GameObject* extra = engine::Instantiate(s.extraPrefab, parent);
        extra->transform()->localPosition = engine::Vector3::zero;
        if (engine::RectTransform* rect = engine::RectTransform::Of(extra->transform()))
          rect->SetAnchoredPosition({0, 0});
      } else {
        engine::Debug::LogError("Something wrong: UIUnmaskScreen: withExtraPrefab is set but no extraPrefab is given.");
      }
    }
  }
  return true;
}

void UIUnmaskScreen::Place(engine::Vector2 handOffset) {
  engine::Transform* element = followed.Get();
  engine::RectTransform* hole = target.Get();
  if (element == nullptr || hole == nullptr) return;
  hole->SetPosition(element->position());
  if (engine::RectTransform* h = hand.Get()) h->SetAnchoredPosition(hole->anchoredPosition() + handOffset);
}

engine::Routine UIUnmaskScreen::Follow(engine::Vector2 handOffset) {
  float summed = 0;
  while (true) {
    // An element destroyed meanwhile (its screen went) ends the following; the hole stays.
    if (!followed) co_return;
    Place(handOffset);
    co_await engine::NextFrame();
    summed += engine::Time::deltaTime();
    if (summed >= FollowSeconds) co_return;
  }
}

void UIUnmaskScreen::Show() {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
}

void UIUnmaskScreen::Hide(std::function<void()> callback) {
  engine::CanvasGroup* c = content.Get();
  if (c == nullptr) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
}

engine::Rect UIUnmaskScreen::HoleRect() const {
  const engine::RectTransform* hole = target.Get();
  if (hole == nullptr && mask) hole = mask->rectTransform();
  if (hole == nullptr) return engine::Rect::zero;
  auto corners = hole->GetWorldCorners();
  float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
  for (const auto& c : corners) {
    xmin = std::min(xmin, c.x);
    xmax = std::max(xmax, c.x);
    ymin = std::min(ymin, c.y);
    ymax = std::max(ymax, c.y);
  }
  return engine::Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

const engine::Sprite& UIUnmaskScreen::HoleShape() const { return mask ? mask->sprite : NoSprite(); }

engine::Color UIUnmaskScreen::DimColor() const {
  const engine::Image* bg = background.Get();
  if (bg == nullptr) return engine::Color(0, 0, 0, 0);
  engine::Color c = bg->color;
  c.a *= engine::CanvasGroup::EffectiveAlpha(bg->gameObject());
  return c;
}

void UIUnmaskScreen::LateUpdate() {
  // After the frame's destruction requests have been made: an element gone this frame reads
  // none here. The spotlight goes once; the hide it asks for is the provider's usual one.
  if (!following || followed) return;
  following = false;
  if (UnmaskUIProvider::UnmaskScreen() == this) {
    engine::Debug::Log("UnmaskUIProvider: the spotlight's element is gone; the spotlight hides.");
    UnmaskUIProvider::Hide();
  }
}

void UIUnmaskScreen::OnDestroy() {
  // The engine ends the routines of a destroyed host as well; stopping here makes it explicit.
  engine::StopRoutine(followRoutine);
  followRoutine = {};
}

}  // namespace Core
