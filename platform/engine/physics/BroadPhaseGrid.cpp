/*
 * Files boxes under the grid cells they touch, each cell being a linked list threaded through the
 * shared entries array by index. Begin picks an array or a hash table to hold the list heads,
 * Insert adds a box to each of its cells through Slot, and queries start at Head and follow next
 * until -1. Entries and heads belong to one build and one cell size, so the size has to be set
 * before Begin or Plan and indices must not be kept across either.
 */
#include "platform/engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

/// Fibonacci hashing: the top bits of the key times 2^64 / golden ratio pick the bucket.
size_t BucketOf(uint64_t key, int shift) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift); }
}  // namespace

void BroadPhaseGrid::SetCellSize(float value) {
  // Written so that NaN fails the comparison and also gets the minimum, which keeps the inverse
  // finite.
  size = value > 1e-3f ? value : 1e-3f;
  inverse = 1.0f / size;
}

void BroadPhaseGrid::Plan(const Bounds& region, size_t expected) {
  entries.clear();
  large.clear();
  extent = Bounds();
  hasExtent = false;
  Cell a = CellOf(region.min()), b = CellOf(region.max());
  // Clamped coordinates span at most 2097151 cells per axis, so the product stays below 2^63 and
  // cannot wrap in a 64-bit size_t.
  const size_t cells = static_cast<size_t>(b.x - a.x + 1) * static_cast<size_t>(b.y - a.y + 1) *
                       static_cast<size_t>(b.z - a.z + 1);
  // Small builds count as 64 entries: 10 expected entries allow 16 * 64 = 1024 cells, 1000 allow
  // 16000.
  dense = cells <= kDenseCells && cells <= 16 * std::max<size_t>(expected, 64);
  if (dense) {
    lo = a;
    nx = b.x - a.x + 1;
    ny = b.y - a.y + 1;
    nz = b.z - a.z + 1;
  }
  // The cells of an earlier build are left as they were: nothing reads them before Begin (Head
  // answers "empty" while the grid is only planned).
  planned = true;
}

void BroadPhaseGrid::Begin(const Bounds& region, size_t expected) {
  Plan(region, expected);
  planned = false;
  if (dense) {
    const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny) * static_cast<size_t>(nz);
    if (heads.capacity() < cells) heads.reserve(cells + cells / 2);  // room for a region that breathes
    heads.assign(cells, -1);
  } else {
    // Old keys may stay, since a bucket with a negative head is taken as free before its key is
    // looked at.
    for (Bucket& k : buckets) k.head = -1;
    used = 0;
  }
}

uint64_t BroadPhaseGrid::Key(const Cell& c) {
  // Shifts -1048575..1048575 to 0..2097150, which fits 21 bits, so different cells never share a
  // key.
  auto part = [](int v) { return static_cast<uint64_t>(v + kCellRange) & 0x1FFFFFull; };
  return part(c.x) | (part(c.y) << 21) | (part(c.z) << 42);
}

void BroadPhaseGrid::CellRange(const Bounds& box, Cell& a, Cell& b) const {
  a = CellOf(box.min());
  b = CellOf(box.max());
}

void BroadPhaseGrid::Grow() {
  std::vector<Bucket> old;
  old.swap(buckets);
  buckets.assign(std::max<size_t>(64, old.size() * 2), Bucket{});
  // Set before the cells are put back, because FindOrAdd hashes with it: 64 buckets give 64 - 6 =
  // 58, leaving the top 6 bits as the index.
  shift = 64;
  for (size_t n = buckets.size(); n > 1; n >>= 1) --shift;
  used = 0;
  for (const Bucket& k : old) {
    if (k.head < 0) continue;
    FindOrAdd(k.key).head = k.head;
  }
}

BroadPhaseGrid::Bucket& BroadPhaseGrid::FindOrAdd(uint64_t key) {
  // At most half the buckets are in use, so the probes here and in Head always meet a free one and
  // end. With 32 of 64 used, (32 + 1) * 2 = 66 makes the table grow.
  if (buckets.empty() || (used + 1) * 2 > buckets.size()) Grow();
  const size_t mask = buckets.size() - 1;
  for (size_t i = BucketOf(key, shift);; i = (i + 1) & mask) {
    Bucket& k = buckets[i];
    // The bucket still counts as free until the caller stores a head of 0 or more in it, which
    // Grow and Insert do at once.
    if (k.head < 0) {
      k.key = key;
      ++used;
      return k;
    }
    if (k.key == key) return k;
  }
}

int* BroadPhaseGrid::Slot(const Cell& c) {
  if (!dense) return &FindOrAdd(Key(c)).head;
  int x = c.x - lo.x, y = c.y - lo.y, z = c.z - lo.z;
  if (x < 0 || y < 0 || z < 0 || x >= nx || y >= ny || z >= nz) return nullptr;
  return &heads[(static_cast<size_t>(x) * static_cast<size_t>(ny) + static_cast<size_t>(y)) * static_cast<size_t>(nz) +
                static_cast<size_t>(z)];
}

int BroadPhaseGrid::Head(const Cell& c) const {
  if (planned) return -1;
  if (dense) {
    int x = c.x - lo.x, y = c.y - lo.y, z = c.z - lo.z;
    if (x < 0 || y < 0 || z < 0 || x >= nx || y >= ny || z >= nz) return -1;
    return heads[(static_cast<size_t>(x) * static_cast<size_t>(ny) + static_cast<size_t>(y)) * static_cast<size_t>(nz) +
                 static_cast<size_t>(z)];
  }
  if (buckets.empty()) return -1;
  const uint64_t key = Key(c);
  const size_t mask = buckets.size() - 1;
  for (size_t i = BucketOf(key, shift);; i = (i + 1) & mask) {
    const Bucket& k = buckets[i];
    if (k.head < 0) return -1;
    if (k.key == key) return k.head;
  }
}

bool BroadPhaseGrid::Insert(int slot, uint32_t id, const Bounds& box, bool seeker) {
  if (planned) return false;  // no cells to add to before Begin
  const Vector3 bmin = box.min(), bmax = box.max();
  const Cell a = CellOf(bmin), b = CellOf(bmax);
  const bool isLarge = IsLarge(bmin, bmax, a, b);
  // Tested before anything is changed, so a refused box leaves the grid as it was; it also means
  // Slot cannot return nullptr below.
  if (!isLarge && dense && (a.x < lo.x || a.y < lo.y || a.z < lo.z || b.x >= lo.x + nx || b.y >= lo.y + ny ||
                            b.z >= lo.z + nz)) {
    return false;
  }
  if (!Finite(bmin, bmax)) {  // no cells and no place in the extent: only the direct tests of the large list
    large.push_back(Entry{slot, id, -1, seeker, bmin, bmax});
    return true;
  }
  // The first box replaces the default extent, which would otherwise pull the origin in. Large
  // boxes count towards the extent too.
  if (hasExtent) {
    extent.SetMinMax(Vector3::Min(extent.min(), bmin), Vector3::Max(extent.max(), bmax));
  } else {
    extent = box;
    hasExtent = true;
  }
  if (isLarge) {
    large.push_back(Entry{slot, id, -1, seeker, bmin, bmax});
    return true;
  }
  for (int x = a.x; x <= b.x; ++x)
    for (int y = a.y; y <= b.y; ++y)
      for (int z = a.z; z <= b.z; ++z) {
        // Fetched anew for each cell, as adding a cell may grow the table and move its buckets.
        // The new entry goes in front: with head 4 and new index 9, entry 9 points to 4 and the
        // head becomes 9.
        int* head = Slot(Cell{x, y, z});
        entries.push_back(Entry{slot, id, *head, seeker, bmin, bmax});
        *head = static_cast<int>(entries.size()) - 1;
      }
  return true;
}

}  // namespace engine::physics
