/*
 * Implements pressing buttons, switching toggles within their groups and setting slider values.
 * Clicks are dropped unless the control is active and interactable, while state set from code
 * skips that test. A toggle changes itself first and then tells its group, which writes the other
 * toggles' state directly. Values are stored before listeners run, so a listener reads the new
 * state.
 */
#include "platform/engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(transform()); }

// ---------------------------------------------------------------- Button

void Button::Press() {
  if (!IsActive()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

// ---------------------------------------------------------------- Toggle

void Toggle::SetGroup(ToggleGroup* value) {
  // The old group must forget this toggle first, or it would go on switching it off. A toggle that
  // is not enabled is not registered here; OnEnable does that later.
  if (ToggleGroup* old = group.Get()) old->UnregisterToggle(this);
  group = value;
  if (value && isActiveAndEnabled()) {
    value->RegisterToggle(this);
    if (on) value->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (on == value) return;
  const bool was = on;
  on = value;
  ToggleGroup* g = group.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The group is asked after the new state is stored, so this toggle counts as off. If it was
    // the only one on and switching off is not allowed, none is found and it goes back on.
    if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      on = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  if (notify && on != was) onValueChanged.Invoke(on);  // a refused switch-off raises nothing
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActive()) return;
  SetIsOn(!on);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group.Get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group.Get()) g->UnregisterToggle(this);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles)
    if (t && t->isOn()) out.push_back(t.Get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // Lifted during the loop, as Set would otherwise refuse to switch off the last toggle.
  allowSwitchOff = true;
  // Listeners may register or unregister toggles while this runs, which would invalidate iteration
  // over the member list.
  std::vector<Ref<Toggle>> copy = toggles;
  for (Ref<Toggle>& t : copy)
    if (t) t->Set(false, sendCallback);
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  std::vector<Ref<Toggle>> copy = toggles;
  for (Ref<Toggle>& t : copy) {
    if (!t || t.Get() == toggle || !t->on) continue;
    t->on = false;
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Empty references are dropped on the way, and a toggle registered twice keeps a single entry.
  std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
  for (const Ref<Toggle>& t : toggles)
    if (t.Get() == toggle) return;
  toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
  // Runs after the pruning above, so front() refers to a live toggle.
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
  // More than one on: keep the first.
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(on.front());
}

// ---------------------------------------------------------------- Slider

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Mathf::InverseLerp(minValue, maxValue, current);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
  // NaN equals nothing, so a stored one would count as a change on every call.
  if (std::isnan(v)) v = minValue;
  // Ordered here so that a slider whose minValue is above its maxValue still clamps.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = Mathf::Round(v);
  bool changed = v != current;
  current = v;
  if (RectTransform* fill = fillRect.Get()) {
    // Uses the value just stored: 50 in a range of 0 to 200 puts the right anchor at 0.25. This
    // runs even when the value is unchanged, so altered limits reach the fill too.
    fill->SetAnchors(Vector2(0, fill->anchorMin().y), Vector2(normalizedValue(), fill->anchorMax().y));
  }
  if (changed && notify) onValueChanged.Invoke(current);
}

}  // namespace engine
