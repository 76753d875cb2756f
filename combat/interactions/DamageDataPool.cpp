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
  // None free: the pool grows by a batch (at least kGrowth, else half its size), so the records
  // a stage keeps in flight are made in a few frames at the start instead of one now and then.
  const std::size_t grow = std::max(kGrowth, n / 2);
  records.reserve(n + grow);
  for (std::size_t i = 0; i < grow; ++i) {
    auto record = std::make_shared<DamageData>(i == 0 ? source : DamageData());
    // Room for a critical and the three elemental extras: a record that is handed out again and
    // gains a critical roll then needs no new room.
    record->damageEffects.reserve(std::max<std::size_t>(source.damageEffects.size(), kEffectsRoom));
    records.push_back(std::move(record));
  }
  cursor = n + 1 < records.size() ? n + 1 : 0;
  return records[n];
}

void DamageDataPool::Reserve(std::size_t count) {
  records.reserve(count);
  while (records.size() < count) {
    auto record = std::make_shared<DamageData>();
    record->damageEffects.reserve(kEffectsRoom);
    records.push_back(std::move(record));
  }
}

std::size_t DamageDataPool::Size() { return records.size(); }

void DamageDataPool::Clear() {
  records.clear();
  cursor = 0;
}

}  // namespace Core::Characters::Interactions::Damageable
