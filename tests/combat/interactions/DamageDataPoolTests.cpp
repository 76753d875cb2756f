// The hit-record pool: every copy equals its source and is a record nobody else holds; released
// records are handed out again; growth comes in batches.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "combat/interactions/DamageDataPool.h"

using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::DamageDataPool;

namespace {

TEST(DamageDataPool, CopiesAreDistinctEqualRecordsReusedOnceReleasedAndTheSizeGrowsInBatches) {
  DamageDataPool::Clear();
  std::vector<std::shared_ptr<DamageData>> held;
  std::set<const DamageData*> distinct;
  for (int i = 0; i < 20; ++i) {
    DamageData source(nullptr, static_cast<float>(i));
    held.push_back(DamageDataPool::Copy(source));
    EXPECT_EQ(held.back()->damageValue, static_cast<float>(i));
    distinct.insert(held.back().get());
    if (i == 0) EXPECT_EQ(DamageDataPool::Size(), 8u);  // the first batch
  }
  EXPECT_EQ(distinct.size(), 20u);  // none handed out twice while held
  const std::size_t size = DamageDataPool::Size();
  EXPECT_GE(size, 20u);
  EXPECT_LT(size, 40u);
  // Released: the same records serve again, and the pool does not grow.
  const DamageData* released = held[3].get();
  held[3].reset();
  DamageData source(nullptr, 99.0f);
  std::shared_ptr<DamageData> again;
  for (std::size_t k = 0; k < size && again.get() != released; ++k) {
    again = DamageDataPool::Copy(source);
    EXPECT_EQ(again->damageValue, 99.0f);
    if (again.get() != released) held.push_back(again);
  }
  EXPECT_EQ(again.get(), released);
  EXPECT_EQ(DamageDataPool::Size(), size);
  DamageDataPool::Clear();

  // Records made ahead serve the copies without growth.
  DamageDataPool::Reserve(16);
  EXPECT_EQ(DamageDataPool::Size(), 16u);
  held.clear();
  for (int i = 0; i < 16; ++i) held.push_back(DamageDataPool::Copy(DamageData(nullptr, 1.0f)));
  EXPECT_EQ(DamageDataPool::Size(), 16u);
  DamageDataPool::Reserve(4);  // fewer than it has: nothing changes
  EXPECT_EQ(DamageDataPool::Size(), 16u);
  DamageDataPool::Clear();
}

}  // namespace
