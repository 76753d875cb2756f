#include "platform/engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {
constexpr int kRange = (1 << 20) - 1;  // cell coordinates kept in 21 bits each

int ToCell(float v, float inverse) {
  double c = std::floor(static_cast<double>(v) * static_cast<double>(inverse));
  if (!(c > -kRange)) return -kRange;  // NaN included
  if (c > kRange) return kRange;
  return static_cast<int>(c);
}

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

void BroadPhaseGrid::SetCellSize(float value) {
  size = value > 1e-3f ? value : 1e-3f;
  inverse = 1.0f / size;
}

void BroadPhaseGrid::Clear() {
  entries.clear();
  large.clear();
  for (Bucket& b : buckets) b.head = -1;
  used = 0;
  extent = Bounds();
  hasExtent = false;
}

uint64_t BroadPhaseGrid::Key(const Cell& c) {
  auto part = [](int v) { return static_cast<uint64_t>(v + kRange) & 0x1FFFFFull; };
  return part(c.x) | (part(c.y) << 21) | (part(c.z) << 42);
}

BroadPhaseGrid::Cell BroadPhaseGrid::CellOf(Vector3 p) const {
  return Cell{ToCell(p.x, inverse), ToCell(p.y, inverse), ToCell(p.z, inverse)};
}

void BroadPhaseGrid::CellRange(const Bounds& box, Cell& lo, Cell& hi) const {
  lo = CellOf(box.min());
  hi = CellOf(box.max());
}

void BroadPhaseGrid::Grow() {
  std::vector<Bucket> old;
  old.swap(buckets);
  buckets.assign(std::max<size_t>(64, old.size() * 2), Bucket{});
  used = 0;
  for (const Bucket& b : old) {
    if (b.head < 0) continue;
    Bucket& n = FindOrAdd(b.key);
    n.head = b.head;
  }
}

BroadPhaseGrid::Bucket& BroadPhaseGrid::FindOrAdd(uint64_t key) {
  if (buckets.empty() || (used + 1) * 2 > buckets.size()) Grow();
  size_t mask = buckets.size() - 1;
  for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    Bucket& b = buckets[i];
    if (b.head < 0) {
      b.key = key;
      ++used;
      return b;
    }
    if (b.key == key) return b;
  }
}

int BroadPhaseGrid::Head(const Cell& c) const {
  if (buckets.empty()) return -1;
  uint64_t key = Key(c);
  size_t mask = buckets.size() - 1;
  for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    const Bucket& b = buckets[i];
    if (b.head < 0) return -1;
    if (b.key == key) return b.head;
  }
}

void BroadPhaseGrid::Insert(int slot, uint32_t id, const Bounds& box) {
  if (hasExtent) {
    extent.Encapsulate(box);
  } else {
    extent = box;
    hasExtent = true;
  }
  Cell lo, hi;
  CellRange(box, lo, hi);
  if (hi.x - lo.x >= kLargeCells || hi.y - lo.y >= kLargeCells || hi.z - lo.z >= kLargeCells) {
    large.push_back(Entry{slot, id, -1});
    return;
  }
  for (int x = lo.x; x <= hi.x; ++x)
    for (int y = lo.y; y <= hi.y; ++y)
      for (int z = lo.z; z <= hi.z; ++z) {
        // An entry index stays valid while the bucket table grows (it stores heads, not entries).
        int index = static_cast<int>(entries.size());
        Bucket& b = FindOrAdd(Key(Cell{x, y, z}));
        entries.push_back(Entry{slot, id, b.head});
        b.head = index;
      }
}

}  // namespace engine::physics
