/*
 * Keeps one pooled label per health in viewItemsByHealth, where an item holds the view, the
 * routine that moves it and the subscription that redraws it. Add builds all three; Remove, Clear
 * and OnDestroy stop the routine and drop the item, which ends the subscription too.
 */
#include "combat/ui/UIHealthDisplay.h"

#include "platform/engine/rendering/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/pool/ObjectPool.h"
#include "ui_anim/SimpleAnimationExtensions.h"

engine::RectTransform* UIHealthDisplay::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void UIHealthDisplay::Show() { Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(content.Get()); }

void UIHealthDisplay::Hide(std::function<void()> callback) {
  if (!content.Get()) {
    if (callback) callback();
    return;
  }
  Features::SimpleAnimation::SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

void UIHealthDisplay::Return(UIHealthView* view) {
  if (view && pool::ObjectPool::IsSpawned(view->gameObject())) pool::ObjectPool::Despawn(view->gameObject());
}

void UIHealthDisplay::Add(IHealthProvider* health, engine::Transform* target, engine::Vector3 offset, engine::Color textColor) {
  // A second Add for the same health is ignored: the label keeps its first target, offset and
  // colour.
  if (!health || !viewPrefab || viewItemsByHealth.count(health)) return;
  UIHealthView* view = pool::ObjectPool::Spawn(viewPrefab, viewsParent.Get());
  if (!view) return;
  ViewItem& item = viewItemsByHealth[health];
  item.view = view;
  view->Show(health->Value(), textColor);
  // The follow runs on the shared runner; it ends with the label (Remove, Clear, or this layer's
  // destruction) and never touches a view that has gone back to the pool.
  item.followRoutine = engine::StartRoutine(Follow(view, target, offset));
  // The handler looks the item up on each change instead of holding the view, so a missing item or
  // a destroyed view is simply skipped.
  item.changed = health->OnValueChanged().Subscribe([this, health](IHealthProvider&, float value) {
    auto it = viewItemsByHealth.find(health);
    if (it != viewItemsByHealth.end())
      if (auto* v = it->second.view.Get()) v->Redraw(value, true);
  });
}

UIHealthView* UIHealthDisplay::ViewOf(IHealthProvider* health) const {
  auto it = viewItemsByHealth.find(health);
  return it == viewItemsByHealth.end() ? nullptr : it->second.view.Get();
}

void UIHealthDisplay::Remove(IHealthProvider* health) {
  auto it = viewItemsByHealth.find(health);
  if (it == viewItemsByHealth.end()) return;
  engine::StopRoutine(it->second.followRoutine);
  // Copied out first, because erasing the item destroys its reference. With the item gone before
  // the hide starts, the same health can be added again at once and gets an item of its own.
  engine::Ref<UIHealthView> view = it->second.view;
  viewItemsByHealth.erase(it);  // the subscription ends with the item
  if (auto* v = view.Get()) v->Hide([view] { Return(view.Get()); });
}

void UIHealthDisplay::Clear() {
  for (auto& [health, item] : viewItemsByHealth) {
    // Views go back without a hide animation; the map is emptied only after the loop, so the
    // iteration stays valid.
    engine::StopRoutine(item.followRoutine);
    Return(item.view.Get());
  }
  viewItemsByHealth.clear();
}

void UIHealthDisplay::OnDestroy() {
  for (auto& [health, item] : viewItemsByHealth) engine::StopRoutine(item.followRoutine);
  viewItemsByHealth.clear();
}

engine::Routine UIHealthDisplay::Follow(engine::Ref<UIHealthView> view, engine::Ref<engine::Transform> target, engine::Vector3 offset) {
  // The loop tests only that the view exists, not that it is in use, so whoever returns a label to
  // the pool must stop this routine first.
  while (view.Get()) {
    engine::Transform* t = target.Get();
    engine::Camera* cam = engine::Camera::main();
    if (!t || !cam) {
      co_await engine::NextFrame();
      continue;
    }
    // offset is added in world space before the projection, viewFollowOffset in screen space after
    // it.
    view->transform()->SetPosition(cam->WorldToScreenPoint(t->position() + offset) + viewFollowOffset);
    co_await engine::WaitForEndOfFrame();
  }
}
