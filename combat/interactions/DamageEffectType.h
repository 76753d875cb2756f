#pragma once
// The kinds of extra a hit carries. The numbers are part of editor data. None never occurs in a
// hit's list; the damage numbers use it as the style of a plain hit.

namespace Core::Characters::Interactions::Damageable {

enum class DamageEffectType : int {
  None = 0,
  Critical = 1,
  Fire = 5,
  Frost = 10,
  Poison = 15,
};

}  // namespace Core::Characters::Interactions::Damageable
