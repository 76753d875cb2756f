#include "gameplay/chains/animations/SnakeHeadMotion.h"

namespace {

void Run(tween::Tween t) {
  t.SetUpdate(false);
  t.Play();
}

}  // namespace

void SnakeHeadMotion::Play() {
  // In the order the head is built up: jaw, head (turn, move, scale), tongue. Each reference value
  // is read just before its tween is made, so a tween built earlier in this call (a FromValue
  // turn jumps to its offset at once) can move what a later one on the same transform reads.
  if (engine::Transform* t = headUpperPart.Get()) Run(upperHeadRotatePreset.CreateTween(t, t->localEulerAngles(), nullptr));
  if (engine::Transform* t = headParent.Get()) {
    Run(headParentRotatePreset.CreateTween(t, t->localEulerAngles(), nullptr));
    Run(headParentMovePreset.CreateTween(t, t->localPosition, nullptr));
    Run(headParentScalePreset.CreateTween(t, nullptr));
  }
  if (engine::Transform* t = headTongue.Get()) {
    Run(headTongueMovePreset.CreateTween(t, t->localPosition, nullptr));
    Run(headTongueRotatePreset.CreateTween(t, t->localEulerAngles(), nullptr));
  }
}
