/*
 * Keeps one shared list of enabled cameras and converts points between the world and the screen.
 * OnEnable and OnDisable maintain the list and drop the remembered main camera, which main() then
 * looks up again on demand. Both conversions use the same half extents and pixel rectangle, so a
 * change to one has to be mirrored in the other.
 */
#include "platform/engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"

namespace engine {

namespace {
struct CameraList {
  std::vector<Camera*> enabled;
  Camera* main = nullptr;
  bool mainKnown = false;
};
// Built on first use, so it is ready even for a camera created during static initialisation.
CameraList& L() {
  static CameraList l;
  return l;
}

bool QualifiesAsMain(const Camera* c) {
  return c && c->isActiveAndEnabled() && c->gameObject() && c->gameObject()->CompareTag("MainCamera");
}

/// Half the view's height and width at depth 1 (perspective) or in world units (orthographic).
void HalfExtents(const Camera& c, float& halfWidth, float& halfHeight) {
  halfHeight = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * Mathf::Deg2Rad * 0.5f);
  halfWidth = halfHeight * c.aspect();
}
}  // namespace

Camera::~Camera() {
  std::erase(L().enabled, this);
  // Clearing the flag is enough to keep main() from touching the destroyed camera, because it
  // tests the flag before the pointer.
  if (L().main == this) L().mainKnown = false;
}

Camera* Camera::main() {
  CameraList& l = L();
  // Checked on each call, since a tag or active state can change without OnEnable or OnDisable
  // running here. A remembered null never qualifies, so without a main camera every call searches
  // again.
  if (l.mainKnown && QualifiesAsMain(l.main)) return l.main;
  l.main = nullptr;
  for (Camera* c : l.enabled)
    if (QualifiesAsMain(c)) {
      l.main = c;
      break;
    }
  l.mainKnown = true;
  return l.main;
}

std::span<Camera* const> Camera::allCameras() { return L().enabled; }

void Camera::OnEnable() {
  auto& list = L().enabled;
  // Guards against a second entry; a camera that was disabled and comes back goes to the end of
  // the order.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  L().mainKnown = false;
}

void Camera::OnDisable() {
  std::erase(L().enabled, this);
  L().mainKnown = false;
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(rect.width * static_cast<float>(Screen::width()))); }
int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(rect.height * static_cast<float>(Screen::height())));
}
float Camera::aspect() const {
  int w = pixelWidth(), h = pixelHeight();
  // An empty view gives 1, which avoids a division by 0 here.
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 screen;
  WorldToScreenPoints(&world, &screen, 1);
  return screen;
}

void Camera::WorldToScreenPoints(const Vector3* world, Vector3* screen, int count) const {
  const Transform* t = transform();
  const Quaternion inverse = t ? Quaternion::Inverse(t->rotation()) : Quaternion::identity;
  const Vector3 at = t ? t->position() : Vector3::zero;
  float hw = 0, hh = 0;
  HalfExtents(*this, hw, hh);
  const float left = rect.x * static_cast<float>(Screen::width()), bottom = rect.y * static_cast<float>(Screen::height());
  const float pw = static_cast<float>(pixelWidth()), ph = static_cast<float>(pixelHeight());
  for (int i = 0; i < count; ++i) {
    // The input is read before screen[i] is written, so one array can serve as both.
    const Vector3 local = t ? inverse * (world[i] - at) : world[i];
    float x = 0, y = 0;
    if (orthographic) {
      x = local.x / hw;
      y = local.y / hh;
    } else {
      // Keeps the divisor away from 0 but preserves its sign, so points just behind the camera
      // still come out mirrored. The returned z is the unchanged depth.
      float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
      x = local.x / (z * hw);
      y = local.y / (z * hh);
    }
    // In a 100 x 100 view at the corner with a 90 degree angle, hw and hh are 1; local (1, 0, 2)
    // gives x 0.5 and lands at (75, 50, 2).
    screen[i] = Vector3(left + (x + 1) * 0.5f * pw, bottom + (y + 1) * 0.5f * ph, local.z);
  }
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float left = rect.x * static_cast<float>(Screen::width()), bottom = rect.y * static_cast<float>(Screen::height());
  // At least one pixel, so an empty view doesn't divide by 0.
  float pw = static_cast<float>(std::max(pixelWidth(), 1)), ph = static_cast<float>(std::max(pixelHeight(), 1));
  float x = (screen.x - left) / pw * 2 - 1, y = (screen.y - bottom) / ph * 2 - 1;
  float hw = 0, hh = 0;
  HalfExtents(*this, hw, hh);
  Vector3 local = orthographic ? Vector3(x * hw, y * hh, screen.z) : Vector3(x * hw * screen.z, y * hh * screen.z, screen.z);
  const Transform* t = transform();
  return t ? t->position() + t->rotation() * local : local;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // Replaces whatever z the caller passed with the near plane's depth.
  Vector3 onNear = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
  const Transform* t = transform();
  if (orthographic || !t) return Ray(onNear, t ? t->forward() : Vector3::forward);
  // The direction is the offset from the camera to that point, so nearClipPlane must be above 0
  // for it to point forwards.
  return Ray(onNear, onNear - t->position());
}

}  // namespace engine
