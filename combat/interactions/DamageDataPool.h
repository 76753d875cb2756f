#pragma once
// Copies of hit records for the projectiles of a volley, reused once nobody holds them: a copy
// is a record of the pool that only the pool still holds, overwritten with the source (its effect
// list keeps its room), so steady shooting allocates no records. A record stays valid for as long
// as someone holds it, like any shared record. When none is free the pool adds a batch of
// records at once (see kGrowth), so that growth happens in few frames.
#include <cstddef>
#include <memory>
#include <vector>

#include "combat/interactions/DamageData.h"

namespace Core::Characters::Interactions::Damageable {

class DamageDataPool {
 public:
  /// A record equal to `source` (a deep copy, as DamageData's copy constructor makes).
  static std::shared_ptr<DamageData> Copy(const DamageData& source);
  /// Makes records until the pool has at least `count` (made ahead, so shooting finds them).
  static void Reserve(std::size_t count);
  /// Records the pool has made.
  static std::size_t Size();
  /// Forgets every record (those still held elsewhere live on with their holders).
  static void Clear();

 private:
  /// The effects a new record has room for (a critical and the three elemental extras).
  static constexpr std::size_t kEffectsRoom = 4;
  /// The fewest records the pool adds when none is free.
  static constexpr std::size_t kGrowth = 8;
  static inline std::vector<std::shared_ptr<DamageData>> records;
  static inline std::size_t cursor = 0;
};

}  // namespace Core::Characters::Interactions::Damageable
