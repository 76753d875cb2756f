#pragma once
// Running layouts: the layout groups and content size fitters of a tree.
//
// Layouts are laid out again only where something that can change them was marked (SetDirty):
// a rect transform's size, anchors or pivot (its setters, or content read into it), an object
// activated or deactivated, children added, removed or reordered, a layout group, layout element
// or content size fitter enabled or disabled, or one of their properties changed (the canvas
// update compares them with what they were at the last pass; they are plain fields). A mark on an
// element lays out the tree of its layout root: the highest ancestor reached through parents
// that have an enabled layout group. Texts take no part in layout here. The canvas update runs
// the marked layouts once a frame (Canvas.h); with nothing marked it costs a few checks per
// canvas and per enabled layout component.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/engine/JsonFwd.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

class Behaviour;

/// The properties of a layout component as bytes, to tell when one changed.
struct LayoutPropertySnapshot {
  static constexpr size_t capacity = 64;
  unsigned char bytes[capacity] = {};
  size_t size = 0;

  /// Visitor for a component's Fields: compares each listed field with its bytes in the snapshot
  /// and takes the new value.
  class Check {
   public:
    explicit Check(LayoutPropertySnapshot& snapshot) : s(snapshot) {}
    template <class T>
    void operator()(std::string_view /*name*/, const T& field) {
      if constexpr (JsonRecord<T>) {
        const_cast<T&>(field).Fields(*this);
      } else {
        static_assert(std::is_trivially_copyable_v<T>, "layout properties are plain values");
        if (at + sizeof(T) > capacity) {
          changed = true;  // more than fits: taken as changed every time
          return;
        }
        if (std::memcmp(s.bytes + at, &field, sizeof(T)) != 0) {
          changed = true;
          std::memcpy(s.bytes + at, &field, sizeof(T));
        }
        at += sizeof(T);
      }
    }
    /// True when a field differed from the snapshot (which now holds the new values).
    bool Finish() {
      if (at != s.size) changed = true;
      s.size = at;
      return changed;
    }

   private:
    LayoutPropertySnapshot& s;
    size_t at = 0;
    bool changed = false;
  };
};

class LayoutRebuilder {
 public:
  /// Lays out `root`'s tree now: every group re-places its children, changed or not.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  /// Makes the layouts at and around `rect` (its own group and its parent's) re-place their
  /// children at the next layout pass, changed or not.
  static void MarkLayoutForRebuild(RectTransform* rect);
  /// One layout pass over `root`'s tree; with `force` every group re-places its children.
  static void UpdateLayout(RectTransform* root, bool force);

  /// Something that can change the layout around `rect` happened (see the top of this file):
  /// the tree of its layout root is laid out at the next canvas update.
  static void SetDirty(RectTransform* rect);
  /// Rect transforms whose positions are not in step yet (content was read into one, a plain
  /// transform became one): the next canvas update brings the canvases' trees in step.
  static void SetPositionsDirty() { positionsDirty = true; }

  /// The canvas update's layout step: the property checks, then every marked layout once.
  static void RebuildMarked();
  /// Takes the positions-dirty mark (true when there was one).
  static bool TakePositionsDirty() {
    const bool was = positionsDirty;
    positionsDirty = false;
    return was;
  }
  using SnapshotFn = bool (*)(Behaviour& component, LayoutPropertySnapshot& last);
  /// Compares the properties of a T (its Fields) with the last snapshot and takes them; true
  /// when they changed.
  template <class T>
  static bool Snapshot(Behaviour& component, LayoutPropertySnapshot& last) {
    LayoutPropertySnapshot::Check check(last);
    static_cast<T&>(component).Fields(check);
    return check.Finish();
  }
  /// An enabled layout component: marks its layout, and from now on every canvas update compares
  /// its properties with the last snapshot and marks the layout when they changed.
  static void Watch(Behaviour* component, SnapshotFn take);
  /// A layout component disabled or gone: marks its layout and stops watching it.
  static void Unwatch(Behaviour* component);
  /// Forgets every mark and watch (a world reset).
  static void Reset();
  /// Marks that wait for the next canvas update (tools, tests).
  static size_t PendingCount();

 private:
  friend class RectTransform;
  static void Forget(RectTransform* rect);
  static inline bool positionsDirty = false;
};

/// Layout sizes of an element as its parent's group sees them.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace engine
