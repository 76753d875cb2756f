/*
 * Turns pointer positions into a clamped stick reading and serves it as named axes. Presses and
 * drags go through MoveTo, which scales the offset, then Set, which applies the limits and moves
 * the handle. A shared list of enabled joysticks decides which one the axes read.
 */
#include "platform/joystick/Joystick.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/joystick/JoystickAxes.h"

namespace joystick {

using engine::Vector2;

namespace {
std::vector<Joystick*>& Enabled() {
  static std::vector<Joystick*> list;  // enabling order: the last is read
  return list;
}
}  // namespace

Joystick::~Joystick() { std::erase(Enabled(), this); }

void Joystick::OnEnable() {
  rect = engine::RectTransform::Of(transform());
  // Removing first keeps one entry per joystick and moves it to the end, where Current looks.
  std::erase(Enabled(), this);
  Enabled().push_back(this);
}

void Joystick::OnDisable() {
  std::erase(Enabled(), this);
  Release();
}

void Joystick::Set(Vector2 reading) {
  // With a dead zone of 0.1, (3,4) becomes (0.6,0.8) and (0.06,0.06), about 0.085 long, becomes
  // zero.
  if (reading.magnitude() > 1) reading = reading.normalized();
  input = reading.magnitude() < deadZone ? Vector2::zero : reading;
  if (engine::RectTransform* h = handle.Get()) {
    engine::RectTransform* own = rect.Get();
    float reach = 0;
    if (own) {
      engine::Rect r = own->rect();
      reach = std::min(r.width, r.height) * 0.5f * handleRange;
    }
    h->SetAnchoredPosition(input * reach);
  }
}

void Joystick::MoveTo(Vector2 screenPoint) {
  engine::RectTransform* own = rect.Get();
  if (!own) return;
  auto corners = own->GetWorldCorners();
  Vector2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  float reach = std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y) * 0.5f * handleRange;
  // Corners (100,100) and (300,300) with range 1 give reach 100, so a pointer at (250,200) reads
  // (0.5,0). An element without size reads zero instead of dividing by zero.
  Set(reach > 0 ? (screenPoint - centre) / reach : Vector2::zero);
}

void Joystick::Script(Vector2 reading) { Set(reading); }

void Joystick::Release() {
  held = false;
  Set(Vector2::zero);
}

void Joystick::OnPointerDown(engine::PointerEventData& e) {
  held = true;
  MoveTo(e.position);
}

void Joystick::OnDrag(engine::PointerEventData& e) {
  held = true;
  MoveTo(e.position);
}

void Joystick::OnPointerUp(engine::PointerEventData&) { Release(); }
void Joystick::OnEndDrag(engine::PointerEventData&) { Release(); }

Joystick* JoystickAxes::Current() { return Enabled().empty() ? nullptr : Enabled().back(); }

float JoystickAxes::GetAxis(std::string_view name) {
  Joystick* j = Current();
  if (!j) return 0;
  if (name == "Horizontal") return j->Horizontal();
  if (name == "Vertical") return j->Vertical();
  return 0;
}

}  // namespace joystick
