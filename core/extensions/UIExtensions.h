#pragma once
// Rectangle, layout and pointer helpers of the game's toolbox.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class Component;
class LayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Extensions {

/// The rectangle transform on the component's object.
engine::RectTransform* GetRectTransform(const engine::Component* component);

/// Left inset: lower offset x = inset. Returns the rectangle transform.
engine::RectTransform* SetLeft(engine::RectTransform* rt, float left);
/// Right inset: upper offset x = -inset.
engine::RectTransform* SetRight(engine::RectTransform* rt, float right);
/// Top inset: upper offset y = -inset.
engine::RectTransform* SetTop(engine::RectTransform* rt, float top);
/// Bottom inset: lower offset y = inset.
engine::RectTransform* SetBottom(engine::RectTransform* rt, float bottom);

/// Writes (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin) (z 0) into the first four
/// elements; a missing list or one of fewer than four elements is logged and nothing written.
void GetLocalCorners(const engine::Rect& rect, std::vector<engine::Vector3>* fourCornersArray);

/// True when at least one of the local points lies inside the rectangle (min edges included,
/// max edges excluded).
bool Contains(const engine::Rect& rect, const std::vector<engine::Vector3>& points);
/// The same for world points, taken into the parent's local space first.
bool Contains(const engine::Rect& rect, const engine::RectTransform* parent, const std::vector<engine::Vector3>& worldPoints);
/// True when one of the child's four world corners lies inside the parent's own rectangle.
bool Contains(const engine::RectTransform* parent, const engine::RectTransform* child);
/// True when one of nine points of the child (its corners, the midpoints of its edges and its
/// centre), in the parent's local space, lies inside the rectangle.
bool Contains(const engine::Rect& rect, const engine::RectTransform* parent, const engine::RectTransform* child);

/// Tweens the anchored y of the scroll view's content to targetY. The scroll view is disabled
/// while the tween runs and raises its value-changed event (with the zero vector) after every
/// update.
tween::Tween DoVerticalScroll(engine::ScrollRect* scroll, float targetY, float time, tween::Ease ease);
/// The same over 0.01 s with a quartic in-out ease.
tween::Tween DoVerticalScroll(engine::ScrollRect* scroll, float targetY);
/// The same on the anchored x; with isSpeedBased `time` is a speed in units per second.
tween::Tween DoHorizontalScroll(engine::ScrollRect* scroll, float targetX, float time, tween::Ease ease,
                                bool isSpeedBased);
tween::Tween DoHorizontalScroll(engine::ScrollRect* scroll, float targetX);
/// Content height minus viewport height.
float GetMaxVerticalScrollPosition(const engine::ScrollRect* scroll);
/// Content width minus viewport width.
float GetMaxHorizontalScrollPosition(const engine::ScrollRect* scroll);

/// Rebuilds the group's layout at once, then deactivates and reactivates its object.
void Rebuild(engine::LayoutGroup* layoutGroup);
/// Enables the group, deactivates and reactivates its object, rebuilds it at once, and 0.1 s of
/// game time later disables the group again.
void RebuildWithDisable(engine::LayoutGroup* layoutGroup);

/// True when the primary mouse button is held and a UI element under the mouse has a tag that is
/// not in exceptionTags.
bool IsPointerOverUIObject(const std::unordered_set<std::string>& exceptionTags);

}  // namespace Extensions
