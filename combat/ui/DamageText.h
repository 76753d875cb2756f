#pragma once
// The text of a shown amount (damage numbers, health labels): rounded up to a whole number and
// written in full with "." for decimals and no separators; from 10,000,000 on in exponent form
// with seven significant digits (12345678 -> "1.234568E+07", 10000000 -> "1E+07").
#include <cmath>
#include <string>

#include "platform/engine/NumberFormat.h"

namespace Core::Characters::Interactions::Damageable::UI {

inline std::string DamageText(float value) {
  if (std::isnan(value)) return "0";
  float up = std::ceil(value);
  if (up == 0.0f) up = 0.0f;  // no "-0"
  return engine::ToStringG(up, 7);
}

}  // namespace Core::Characters::Interactions::Damageable::UI
