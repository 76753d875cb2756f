#pragma once
// A rendering camera, as state: a perspective or orthographic lens on the object's pose, looking
// along its forward axis (+Z) with its up axis (+Y) up. Screen points are in pixels of `Screen`,
// from the bottom-left corner, the camera covering `rect` (a fraction of the screen, all of it by
// default); a screen point's z is the distance in front of the camera along its forward axis,
// in world units.
//
//   perspective:  fieldOfView is the vertical angle in degrees; a point at depth z maps to
//                 x = (local.x / (z tan(fov/2) aspect) + 1) / 2 * pixelWidth, and the same for y
//                 without the aspect
//   orthographic: orthographicSize is half the view's height in world units
//
// Points behind a perspective camera come out mirrored with a negative z, and points in its plane
// (z = 0) far outside the screen. ScreenPointToRay starts on the near plane: a perspective ray
// runs from the camera's position through the point, an orthographic one along the forward axis.
//
// Camera::main() is the first enabled camera on an active object tagged "MainCamera", in
// enabling order; it is kept until cameras are enabled or disabled, or it stops qualifying.
#include <span>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"

namespace engine {

class Camera : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "Camera";

  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// The part of the screen the camera draws into, as fractions of the screen.
  Rect rect{0, 0, 1, 1};
  float depth = 0;

  ~Camera() override;

  static Camera* main();
  /// Enabled cameras on active objects, in enabling order.
  static std::span<Camera* const> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  /// pixelWidth / pixelHeight (1 for an empty view).
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// WorldToScreenPoint of each of `count` points (bit for bit), the camera's pose and extents
  /// worked out once.
  void WorldToScreenPoints(const Vector3* world, Vector3* screen, int count) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen.x, screen.y, 0)); }

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("rect", rect);
    v("depth", depth);
  }
};

}  // namespace engine
