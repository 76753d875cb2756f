#pragma once
// The six tweens of a snake head's attack or death: the upper jaw turns, the head turns, moves
// and scales (its scale jumps to the preset's start scale at once, then tweens to the target),
// and the tongue moves and turns. Each move or turn starts from the transform's local position
// or local Euler angles at the moment of Play. All six run at once on game time (scaled), fire
// and forget; a missing transform skips its tweens.
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "ui_anim/presets/MovePreset.h"
#include "ui_anim/presets/RotatePreset.h"
#include "ui_anim/presets/ScalePreset.h"

class SnakeHeadMotion {
 public:
  engine::Ref<engine::Transform> headUpperPart;
  engine::Ref<engine::Transform> headParent;
  engine::Ref<engine::Transform> headTongue;
  Features::SimpleAnimation::RotatePreset upperHeadRotatePreset;
  Features::SimpleAnimation::RotatePreset headParentRotatePreset;
  Features::SimpleAnimation::MovePreset headParentMovePreset;
  Features::SimpleAnimation::ScalePreset headParentScalePreset;
  Features::SimpleAnimation::MovePreset headTongueMovePreset;
  Features::SimpleAnimation::RotatePreset headTongueRotatePreset;

  void Play();

  template <class V>
  void Fields(V& v) {
    v("headUpperPart", headUpperPart);
    v("headParent", headParent);
    v("headTongue", headTongue);
    v("upperHeadRotatePreset", upperHeadRotatePreset);
    v("headParentRotatePreset", headParentRotatePreset);
    v("headParentMovePreset", headParentMovePreset);
    v("headParentScalePreset", headParentScalePreset);
    v("headTongueMovePreset", headTongueMovePreset);
    v("headTongueRotatePreset", headTongueRotatePreset);
  }
};
