#pragma once
// Running layouts: every enabled layout group and content size fitter in a tree.
#include "platform/engine/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder {
 public:
  /// Lays out `root`'s tree now: every group re-places its children, changed or not.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  /// Makes the layouts at and around `rect` (its own group and its parent's) re-place their
  /// children at the next layout pass.
  static void MarkLayoutForRebuild(RectTransform* rect);
  /// One layout pass over `root`'s tree; with `force` every group re-places its children.
  static void UpdateLayout(RectTransform* root, bool force);
};

/// Layout sizes of an element as its parent's group sees them.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace engine
