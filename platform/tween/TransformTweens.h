#pragma once
// Tweens of a Transform. Each takes the transform as its target (killed with it, and by
// Kill(transform)); a missing transform logs an error and gives an empty handle, on which every
// call does nothing. Punches and shakes work on the local position, local rotation (about the
// object's own axes) and local scale, and end exactly where they started.
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace tween {

Tweener<engine::Vector3> DOMove(engine::Transform* t, engine::Vector3 endValue, float duration);
Tweener<engine::Vector3> DOLocalMove(engine::Transform* t, engine::Vector3 endValue, float duration);
Tweener<float> DOLocalMoveX(engine::Transform* t, float endValue, float duration);

Tweener<engine::Vector3> DOScale(engine::Transform* t, engine::Vector3 endValue, float duration);
/// Uniform scale.
Tweener<engine::Vector3> DOScale(engine::Transform* t, float endValue, float duration);
Tweener<float> DOScaleX(engine::Transform* t, float endValue, float duration);
Tweener<float> DOScaleY(engine::Transform* t, float endValue, float duration);
Tweener<float> DOScaleZ(engine::Transform* t, float endValue, float duration);

/// World rotation to the Euler angles (degrees), travelling as the mode says.
Tweener<engine::Vector3> DORotate(engine::Transform* t, engine::Vector3 endAngles, float duration,
                                  RotateMode mode = RotateMode::Fast);
Tweener<engine::Vector3> DOLocalRotate(engine::Transform* t, engine::Vector3 endAngles,
                                       float duration, RotateMode mode = RotateMode::Fast);

Tween DOPunchPosition(engine::Transform* t, engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
/// Punch angles in degrees.
Tween DOPunchRotation(engine::Transform* t, engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(engine::Transform* t, engine::Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

Tween DOShakePosition(engine::Transform* t, float duration, engine::Vector3 strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
/// Strength in degrees.
Tween DOShakeRotation(engine::Transform* t, float duration, engine::Vector3 strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(engine::Transform* t, float duration, engine::Vector3 strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

/// Moves the world position from where it is through the waypoints (world positions); with
/// SetLookAt the transform turns along the path.
PathTweener DOPath(engine::Transform* t, std::vector<engine::Vector3> waypoints, float duration,
                   PathType pathType = PathType::Linear, int resolution = 10);

}  // namespace tween
