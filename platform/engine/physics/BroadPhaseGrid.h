#pragma once
// The physics broad phase: a uniform grid of cubic cells, each cell listing the entries (proxy
// slots) whose boxes touch it. An entry whose box spans more than kLargeCells cells along an axis
// goes to a separate list of large entries instead (a ground plane, a wall), which every query
// tests directly; so does an entry whose box has a coordinate that is not finite (it has no
// cells), which leaves the grid's extent as it was.
//
// Begin(region) starts a build: when the region's cells are few enough (at most kDenseCells, and
// at most 16 per expected entry) the cells are a plain array over the region, otherwise a hash
// table of the cells in use. Between builds entries can still be added (colliders enabled between
// steps); one that falls outside an array's region is refused (Insert returns false) and the caller
// builds again. Storage is kept from build to build, so a build of no more entries than before
// allocates nothing.
//
// Plan(region) chooses the same layout as Begin but fills nothing: the grid is then empty, and
// Fits tells whether Insert would take a box, for a caller that defers the build itself.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"

namespace engine::physics {

class BroadPhaseGrid {
 public:
  static constexpr int kLargeCells = 8;
  static constexpr size_t kDenseCells = 1u << 20;

  struct Cell {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  /// One collider in one cell, with a copy of its box so that candidates are sorted out without
  /// touching the collider's own record. A seeker looks for its own contacts (a trigger, or a
  /// collider of a dynamic body).
  struct Entry {
    int slot = -1;
    uint32_t id = 0;
    int next = -1;  // next entry of the same cell
    bool seeker = false;
    Vector3 min, max;
    bool Overlaps(const Bounds& b) const {
      Vector3 lo = b.min(), hi = b.max();
      return min.x <= hi.x && max.x >= lo.x && min.y <= hi.y && max.y >= lo.y && min.z <= hi.z && max.z >= lo.z;
    }
  };

  void SetCellSize(float size);
  float cellSize() const { return size; }
  /// Empties the grid (keeping its storage) for entries inside `region`, about `expected` of them.
  void Begin(const Bounds& region, size_t expected);
  /// Begin's choice of layout for `region`, without making the cells: the grid holds nothing.
  void Plan(const Bounds& region, size_t expected);
  /// False when Insert would refuse the box (it lies outside the region of an array grid).
  bool Fits(const Bounds& box) const {
    bool isLarge = false, fits = false;
    Classify(box, isLarge, fits);
    return fits;
  }
  /// False when the box lies outside the region of an array grid (nothing is added then).
  bool Insert(int slot, uint32_t id, const Bounds& box, bool seeker = false);

  /// True when a box goes to the list of large entries rather than into cells.
  bool IsLarge(const Bounds& box) const {
    const Vector3 bmin = box.min(), bmax = box.max();
    return IsLarge(bmin, bmax, CellOf(bmin), CellOf(bmax));
  }
  /// Whether every coordinate of a box's corners is finite (else the box goes to the large list).
  static bool Finite(const Vector3& lo, const Vector3& hi) {
    return std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(lo.z) && std::isfinite(hi.x) &&
           std::isfinite(hi.y) && std::isfinite(hi.z);
  }
  Cell CellOf(Vector3 p) const { return Cell{ToCell(p.x), ToCell(p.y), ToCell(p.z)}; }
  /// Whether a box goes to the large entries, and whether Insert would take it, from one look at
  /// its cells.
  void Classify(const Bounds& box, bool& isLarge, bool& fits) const {
    const Vector3 bmin = box.min(), bmax = box.max();
    const Cell a = CellOf(bmin), b = CellOf(bmax);
    isLarge = IsLarge(bmin, bmax, a, b);
    fits = Fits(a, b, isLarge);
  }
  /// The same two answers for a box of corners lo and hi already turned into its cells (a =
  /// CellOf(lo), b = CellOf(hi)).
  static bool IsLarge(const Vector3& lo, const Vector3& hi, const Cell& a, const Cell& b) {
    return b.x - a.x >= kLargeCells || b.y - a.y >= kLargeCells || b.z - a.z >= kLargeCells || !Finite(lo, hi);
  }
  bool Fits(const Cell& a, const Cell& b, bool isLarge) const {
    return !dense || isLarge ||
           (a.x >= lo.x && a.y >= lo.y && a.z >= lo.z && b.x < lo.x + nx && b.y < lo.y + ny && b.z < lo.z + nz);
  }
  /// The cells a box covers (inclusive), clamped to the grid's coordinate range.
  void CellRange(const Bounds& box, Cell& lo, Cell& hi) const;
  /// The first entry of a cell, or -1.
  int Head(const Cell& c) const;
  const Entry& At(int entry) const { return entries[static_cast<size_t>(entry)]; }
  const std::vector<Entry>& Large() const { return large; }
  /// The box around everything inserted (empty grid: an empty box at the origin).
  const Bounds& Extent() const { return extent; }
  bool Empty() const { return entries.empty() && large.empty(); }
  bool Dense() const { return dense; }
  /// True after Plan until the next Begin.
  bool Planned() const { return planned; }

 private:
  static constexpr int kCellRange = (1 << 20) - 1;  // cell coordinates kept in 21 bits each
  /// floor(v / size) as a cell coordinate, clamped to +-kCellRange (NaN: -kCellRange). The floor
  /// is taken by truncating and stepping down, which is exact inside the clamped range.
  int ToCell(float v) const {
    const float c = v * inverse;
    if (!(c >= static_cast<float>(1 - kCellRange))) return -kCellRange;  // floor(c) <= -range, NaN
    if (c >= static_cast<float>(kCellRange + 1)) return kCellRange;      // floor(c) > range
    int i = static_cast<int>(c);
    if (static_cast<float>(i) > c) --i;
    return i;
  }
  struct Bucket {
    uint64_t key = 0;
    int head = -1;  // -1: free bucket
  };
  static uint64_t Key(const Cell& c);
  int* Slot(const Cell& c);  // the head of a cell, made when missing (nullptr: outside the array)
  Bucket& FindOrAdd(uint64_t key);
  void Grow();

  float size = 2;
  float inverse = 0.5f;
  std::vector<Entry> entries;
  std::vector<Entry> large;
  // Array mode: cells [lo, lo + count) of the region.
  bool dense = false;
  Cell lo;
  int nx = 0, ny = 0, nz = 0;
  std::vector<int> heads;
  // Hash mode.
  std::vector<Bucket> buckets;  // power-of-two count
  size_t used = 0;
  int shift = 64;  // 64 - log2(bucket count)
  Bounds extent;
  bool hasExtent = false;
  bool planned = false;  // Plan without Begin: no cells
};

}  // namespace engine::physics
