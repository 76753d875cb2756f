#pragma once
// The physics broad phase: a uniform grid of cubic cells, hashed, each cell listing the entries
// (proxy slots) whose boxes touch it. An entry whose box spans more than kLargeCells cells along
// an axis goes to a separate list of large entries instead (a ground plane, a wall), which every
// query tests directly. Rebuilt in full each physics step; entries can be added in between
// (colliders enabled between steps). Storage is kept from build to build, so a build of no more
// entries than before allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"

namespace engine::physics {

class BroadPhaseGrid {
 public:
  static constexpr int kLargeCells = 8;

  struct Cell {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  struct Entry {
    int slot = -1;
    uint32_t id = 0;
    int next = -1;  // next entry of the same cell
  };

  void SetCellSize(float size);
  float cellSize() const { return size; }
  /// Empties the grid, keeping its storage.
  void Clear();
  void Insert(int slot, uint32_t id, const Bounds& box);

  Cell CellOf(Vector3 p) const;
  /// The cells a box covers (inclusive), clamped to the grid's coordinate range.
  void CellRange(const Bounds& box, Cell& lo, Cell& hi) const;
  /// The first entry of a cell, or -1.
  int Head(const Cell& c) const;
  const Entry& At(int entry) const { return entries[static_cast<size_t>(entry)]; }
  const std::vector<Entry>& Large() const { return large; }
  /// The box around everything inserted (empty grid: an empty box at the origin).
  const Bounds& Extent() const { return extent; }
  bool Empty() const { return entries.empty() && large.empty(); }

 private:
  struct Bucket {
    uint64_t key = 0;
    int head = -1;  // -1: free bucket
  };
  static uint64_t Key(const Cell& c);
  Bucket& FindOrAdd(uint64_t key);
  void Grow();

  float size = 2;
  float inverse = 0.5f;
  std::vector<Entry> entries;
  std::vector<Entry> large;
  std::vector<Bucket> buckets;  // power-of-two count
  size_t used = 0;
  Bounds extent;
  bool hasExtent = false;
};

}  // namespace engine::physics
