#include "combat/interactions/DamageDataPool.h"

#include <algorithm>

namespace Core::Characters::Interactions::Damageable {

std::shared_ptr<DamageData> DamageDataPool::Copy(const DamageData& source) {
  // From where the last search ended: records handed out together tend to be released together,
  // so the next free one is usually close.
  const std::size_t n = records.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t at = cursor + i;
    if (at >= n) at -= n;
    std::shared_ptr<DamageData>& record = records[at];
    if (record.use_count() == 1 && record.get() != &source) {
      *record = source;
      cursor = at + 1 < n ? at + 1 : 0;
      return record;
    }
  }
  auto record = std::make_shared<DamageData>(source);
  // Room for a critical and the three elemental extras: a record that is handed out again and
  // gains a critical roll then needs no new room.
  record->damageEffects.reserve(std::max<std::size_t>(source.damageEffects.size(), kEffectsRoom));
  records.push_back(std::move(record));
  cursor = 0;
  return records.back();
}

std::size_t DamageDataPool::Size() { return records.size(); }

void DamageDataPool::Clear() {
  records.clear();
  cursor = 0;
}

}  // namespace Core::Characters::Interactions::Damageable
