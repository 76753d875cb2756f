/*
 * Keeps a clamped value with a death flag and announces changes through events. State is written
 * before each event, so listeners that call back in see current numbers.
 */
#include "combat/interactions/Health.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"

namespace Core::Characters::Interactions::Damageable {

namespace {
// NaN would pass both comparisons in Clamped and stay in value, so amounts are filtered here
// before any arithmetic.
float NumberOrZero(float v) { return std::isnan(v) ? 0.0f : v; }
}  // namespace

void Health::Initialize(Core::Stats::Stat* healthStat) {
  if (healthStat == nullptr) {
    engine::Debug::LogError("Something wrong: Health initialised without a health stat.", this);
    return;
  }
  maxValue = healthStat->Value();
  value = static_cast<float>(engine::Mathf::ToInt(healthStat->Value()));
  dead = false;
}

float Health::Clamped(float v) const {
  if (v < 0.0f) return 0.0f;
  if (v > maxValue) return maxValue;
  return v;
}

void Health::SetClamped(float v) {
  value = Clamped(v);
  if (value > 0.0f) dead = false;
}

void Health::Add(float amount) {
  amount = NumberOrZero(amount);
  SetClamped(value + amount);
  onValueAdded(*this, amount);
  // Reads value again, so a change made by a listener of the previous event is included.
  onValueChanged(*this, value);
}

void Health::Remove(float amount) {
  if (dead) return;
  amount = NumberOrZero(amount);
  SetClamped(value - amount);
  onValueRemoved(*this, amount);
  onValueChanged(*this, value);
  // A listener may have removed again (and raised the death) or healed meanwhile: look at the
  // state now, and announce a death only once.
  if (value <= 0.0f && !dead) {
    // Set before the event, so a Remove called from a death listener returns at once.
    dead = true;
    OnDeathValue(*this);
  }
}

void Health::SetValue(float v) {
  SetClamped(NumberOrZero(v));
  onValueChanged(*this, value);
}

}  // namespace Core::Characters::Interactions::Damageable
