/*
 * Places rect transforms, tests overlap, scrolls scroll views, rebuilds layouts and checks what
 * lies under the pointer. The scroll functions share one helper that tweens the content's anchored
 * position and switches the view off meanwhile. The overlap tests bring world points into the
 * parent's local space and accept as soon as one point falls inside, so they report a touch, not
 * full enclosure. Pointers are used unchecked except where a function tests them.
 */
#include "core/extensions/UIExtensions.h"

#include <array>

#include "core/extensions/ObjectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Extensions {

engine::RectTransform* GetRectTransform(const engine::Component* component) {
  return component->GetComponent<engine::RectTransform>();
}

engine::RectTransform* SetLeft(engine::RectTransform* rt, float left) {
  rt->SetOffsetMin({left, rt->offsetMin().y});
  return rt;
}

engine::RectTransform* SetRight(engine::RectTransform* rt, float right) {
  // offsetMax is measured from the upper right anchor, so an inset has the opposite sign: a right
  // margin of 20 is stored as -20. SetTop negates for the same reason, while the left and bottom
  // margins go in as they are.
  rt->SetOffsetMax({-right, rt->offsetMax().y});
  return rt;
}

engine::RectTransform* SetTop(engine::RectTransform* rt, float top) {
  rt->SetOffsetMax({rt->offsetMax().x, -top});
  return rt;
}

engine::RectTransform* SetBottom(engine::RectTransform* rt, float bottom) {
  rt->SetOffsetMin({rt->offsetMin().x, bottom});
  return rt;
}

void GetLocalCorners(const engine::Rect& rect, std::vector<engine::Vector3>* fourCornersArray) {
  // The caller supplies the storage; a list that is too short is refused, not resized, and stays
  // unchanged.
  if (fourCornersArray == nullptr || fourCornersArray->size() < 4) {
    engine::Debug::LogError("Calling GetLocalCorners with an array that is null or has less than 4 elements.");
    return;
  }
  std::vector<engine::Vector3>& corners = *fourCornersArray;
  // The corners run clockwise from the bottom left, the same order GetWorldCorners uses.
  corners[0] = {rect.xMin(), rect.yMin(), 0};
  corners[1] = {rect.xMin(), rect.yMax(), 0};
  corners[2] = {rect.xMax(), rect.yMax(), 0};
  corners[3] = {rect.xMax(), rect.yMin(), 0};
}

bool Contains(const engine::Rect& rect, const std::vector<engine::Vector3>& points) {
  for (const engine::Vector3& p : points)
    if (rect.Contains({p.x, p.y})) return true;
  return false;
}

bool Contains(const engine::Rect& rect, const engine::RectTransform* parent, const std::vector<engine::Vector3>& worldPoints) {
  for (const engine::Vector3& p : worldPoints) {
    // The rectangle is given in the parent's local space, so each world point is converted before
    // the test.
    const engine::Vector3 local = parent->InverseTransformPoint(p);
    if (rect.Contains({local.x, local.y})) return true;
  }
  return false;
}

bool Contains(const engine::RectTransform* parent, const engine::RectTransform* child) {
  // Only the child's four corners are tested here; the overload taking a separate rectangle adds
  // more points.
  const std::array<engine::Vector3, 4> corners = child->GetWorldCorners();
  return Contains(parent->rect(), parent, std::vector<engine::Vector3>(corners.begin(), corners.end()));
}

bool Contains(const engine::Rect& rect, const engine::RectTransform* parent, const engine::RectTransform* child) {
  const std::array<engine::Vector3, 4> c = child->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  auto half = [](const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  };
  // Edge midpoints and the centre catch a child larger than the rectangle. With a rectangle from 0
  // to 10 on both axes and a child from -5 to 15, all corners and midpoints lie outside, but the
  // centre (5, 5) is inside.
  const std::vector<engine::Vector3> points = {c[0], c[1], c[2], c[3], half(c[0], c[1]), half(c[1], c[2]),
                                               half(c[2], c[3]), half(c[3], c[0]), half(c[0], c[2])};
  return Contains(rect, parent, points);
}

namespace {

/// Tweens one axis of the content's anchored position, with the scroll view off while it runs.
tween::Tween Scroll(engine::ScrollRect* scroll, int axis, float target, float time, tween::Ease ease, bool speedBased) {
  engine::RectTransform* content = scroll->content.Get();
  // The callbacks hold the view through a reference they can test, so they skip a view destroyed
  // while the tween runs.
  engine::Ref<engine::ScrollRect> view(scroll);
  return tween::To([content, axis] { return axis == 0 ? content->anchoredPosition().x : content->anchoredPosition().y; },
                   [content, axis](float v) {
                     // The whole position is read afresh and written back with one axis changed,
                     // so movement on the other axis is kept.
                     engine::Vector2 p = content->anchoredPosition();
                     (axis == 0 ? p.x : p.y) = v;
                     content->SetAnchoredPosition(p);
                   },
                   target, time)
      .SetEase(ease)
      .SetSpeedBased(speedBased)
      .SetTarget(content)
      .OnStart([view] {
        // The view is off from the first step until completion, so its own scrolling does not work
        // against the tween.
        if (view) view->SetEnabled(false);
      })
      .OnUpdate([view] {
        // Listeners are notified by hand on every update. The argument is always zero, so they
        // must read the real position from the content.
        if (view) view->onValueChanged(engine::Vector2::zero);
      })
      .OnComplete([view] {
        if (view) view->SetEnabled(true);
      });
}

}  // namespace

tween::Tween DoVerticalScroll(engine::ScrollRect* scroll, float targetY, float time, tween::Ease ease) {
  return Scroll(scroll, 1, targetY, time, ease, false);
}

tween::Tween DoVerticalScroll(engine::ScrollRect* scroll, float targetY) {
  // The very short duration makes this nearly a jump, yet it still passes through the start,
  // update and completion callbacks.
  return Scroll(scroll, 1, targetY, 0.01f, tween::Ease::InOutQuart, false);
}

tween::Tween DoHorizontalScroll(engine::ScrollRect* scroll, float targetX, float time, tween::Ease ease,
                                bool isSpeedBased) {
  return Scroll(scroll, 0, targetX, time, ease, isSpeedBased);
}

tween::Tween DoHorizontalScroll(engine::ScrollRect* scroll, float targetX) {
  return Scroll(scroll, 0, targetX, 0.01f, tween::Ease::InOutQuart, false);
}

float GetMaxVerticalScrollPosition(const engine::ScrollRect* scroll) {
  // This is the distance the content can travel: 1500 high in a view of 600 gives 900. Content
  // smaller than the view gives a negative number.
  return scroll->content->rect().height - scroll->viewRect()->rect().height;
}

float GetMaxHorizontalScrollPosition(const engine::ScrollRect* scroll) {
  return scroll->content->rect().width - scroll->viewRect()->rect().width;
}

void Rebuild(engine::LayoutGroup* layoutGroup) {
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(layoutGroup));
  // Switching the object off and on after the rebuild makes its components go through disabling
  // and enabling again.
  SetInactive(layoutGroup->gameObject());
  SetActive(layoutGroup->gameObject());
}

void RebuildWithDisable(engine::LayoutGroup* layoutGroup) {
  // The group is enabled first because an earlier call may have left it disabled, and a disabled
  // group would not arrange its children in the rebuild below.
  layoutGroup->SetEnabled(true);
  SetInactive(layoutGroup->gameObject());
  SetActive(layoutGroup->gameObject());
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(layoutGroup));
  engine::Ref<engine::LayoutGroup> group(layoutGroup);
  // The group is switched off again after 0.1 seconds of scaled time, once the layout has been
  // applied; the children then keep their places without further layout work. The reference covers
  // a group destroyed during the wait.
  tween::DelayedCall(0.1f, [group] {
    if (group) group->SetEnabled(false);
  }).SetTarget(layoutGroup).SetUpdate(false);
}

bool IsPointerOverUIObject(const std::unordered_set<std::string>& exceptionTags) {
  const bool held = engine::Input::GetMouseButton(0);
  const engine::Vector3 mouse = engine::Input::mousePosition();
  bool overTagged = false;
  // One hit whose tag is not exempt is enough, even when exempt objects are hit as well. With an
  // empty tag set, every object hit counts.
  for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll({mouse.x, mouse.y}))
    if (hit.gameObject != nullptr && !exceptionTags.contains(hit.gameObject->tag)) overTagged = true;
  // Hovering alone gives false: the primary button has to be down at the moment of the call.
  return held && overTagged;
}

}  // namespace Extensions
