#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PoseBits.h"
#include "platform/engine/Dispatch.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BroadPhaseGrid.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ICollisionEnterHandler.h"
#include "platform/engine/physics/ICollisionExitHandler.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine::physics {

namespace {

struct Proxy {
  Collider* collider = nullptr;  // nullptr: a free slot
  uint32_t id = 0;
  WorldShape shape;
  Bounds fat;  // the shape's box, grown over this step's sweep
  Vector3 sweep;
  const void* body = nullptr;  // the rigid body, or the object for a collider without one
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;  // attached to a body moved by the simulation (enabled, not kinematic)
  bool large = false;    // in the grid's list of large entries, not in its cells
  bool Seeker() const { return trigger || dynamic; }
};

struct Pair {
  uint32_t a = 0, b = 0;  // ids, a < b
  int slotA = -1, slotB = -1;
  bool collision = false;  // two solids (else at least one is a trigger)
  bool aTrigger = false, bTrigger = false;
  friend bool operator<(const Pair& x, const Pair& y) {
    if (x.a != y.a) return x.a < y.a;
    if (x.b != y.b) return x.b < y.b;
    return x.collision < y.collision;
  }
  friend bool operator==(const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b && x.collision == y.collision; }
};

struct Event {
  Pair pair;
  bool enter = false;
};

/// A proxy's fat box as corners, for the direct pair walk (the corners are what Bounds computes
/// for each test, taken once).
struct Corners {
  Vector3 min, max;
  int slot = -1;
  bool seeker = false, large = false;
  BroadPhaseGrid::Cell lo, hi;  // the cells of min and max
  bool Overlaps(const Corners& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
};

/// A transform's local pose, as the walk up the hierarchy reads it.
struct LocalPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

/// What a proxy's shape was built from: the bits of the collider's own inputs (see
/// Collider::KeepShapeInputs) and centre, and of
/// the local poses of its transform and of each ancestor, nearest first. The shape is a function
/// of exactly these (the walk up the hierarchy reads nothing else, and ComputeShape reads only its
/// inputs), so while they hold bit for bit a shape built anew would come out the same bits, and
/// the one built before is kept. Which objects the poses belong to does not matter: a collider
/// moved under another parent of the same local pose keeps the same shape.
struct ShapeKey {
  static constexpr int kLevels = 8;  // a deeper collider is built anew each time
  int levels = 0;                    // 0: no key, the next read builds the shape
  /// The last read found the key holding: the next one compares before it walks the pose.
  bool steady = false;
  /// For a collider that moved: reads left before the next one records a key (a collider that
  /// moves each step then mostly walks its pose alone, and one that stops is found within a few
  /// steps).
  uint8_t wait = 0;
  static constexpr uint8_t kProbeEvery = 8;
  uint32_t inputs[Collider::kShapeInputs] = {};
  uint32_t centre[3] = {};
  LocalPose pose[kLevels];
};

struct State {
  std::vector<Proxy> proxies;
  std::vector<ShapeKey> keys;  // per slot
  std::vector<int> freeSlots;
  size_t live = 0;
  uint32_t nextId = 1;
  std::vector<Rigidbody*> bodies;
  BroadPhaseGrid grid;
  // False until a build or sync, and after a change the grid could not take: the next query
  // syncs. While the world is small the step only plans the grid (grid.Planned()), and a query
  // that needs the cells builds them then from the boxes of the last step.
  bool gridValid = false;
  // A small world's step leaves its grid plan (the region, the layout, the validity) to be made
  // from its boxes when something first asks for the grid: ResolvePlan (see PlanDirect).
  bool planPending = false;
  size_t directLimit = PhysicsWorld::kDirectLimit;
  std::vector<Pair> pairs, next;  // touching after the last step; being found in this one
  std::vector<Event> events, enters;
  std::vector<uint32_t> stamps;  // per slot: the query that last saw it
  uint32_t stamp = 0;
  std::vector<int> found;  // overlap query results (slots)
  std::vector<Corners> corners;  // the live proxies in slot order, for the direct pair walk
  std::vector<int> order;        // the corners without NaN, by min.x (the last step's order first)
  bool orderAll = false;         // the order holds every corner
  uint32_t matrix[32];
  PhysicsSettingsValues loaded;  // what a world reset goes back to
  State() {
    std::fill(std::begin(matrix), std::end(matrix), 0xFFFFFFFFu);
    // Room for the contacts and events of a crowded stage up front: the lists keep their
    // capacity from step to step, so a step allocates only past a new high.
    pairs.reserve(128);
    next.reserve(128);
    events.reserve(128);
    enters.reserve(128);
    freeSlots.reserve(128);
    found.reserve(128);
    corners.reserve(128);  // more than a world walked directly can hold
    order.reserve(128);
  }
};

State& S() {
  static State s;
  return s;
}

bool Live(const State& s, int slot, uint32_t id) {
  return slot >= 0 && static_cast<size_t>(slot) < s.proxies.size() && s.proxies[static_cast<size_t>(slot)].id == id &&
         id != 0;
}

// Holder objects in a hierarchy mostly keep the identity rotation and a scale of one. For those,
// the products below are written out with every float operation that the general products do on
// such values, except multiplications by exactly 1: the results are bit-identical to the general
// ones (signed zeros, infinities and NaNs included), at a fraction of the work. The identity must
// be the exact one (+0 parts, w of 1): a -0 part would change signs of zero in the general product.
bool IsIdentity(const Quaternion& q) { return posebits::IsExactIdentity(q); }
bool IsOne(const Vector3& v) { return posebits::IsUnitScale(v); }
/// Quaternion::identity * v.
Vector3 RotateByIdentity(Vector3 v) {
  return {v.x + 0.0f * v.y + 0.0f * v.z, 0.0f * v.x + v.y + 0.0f * v.z, 0.0f * v.x + 0.0f * v.y + v.z};
}
/// Quaternion::identity * b.
Quaternion IdentityTimes(Quaternion b) {
  return {b.x + 0.0f * b.w + 0.0f * b.z - 0.0f * b.y, b.y + 0.0f * b.w + 0.0f * b.x - 0.0f * b.z,
          b.z + 0.0f * b.w + 0.0f * b.y - 0.0f * b.x, b.w - 0.0f * b.x - 0.0f * b.y - 0.0f * b.z};
}

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

/// Zero when a transform's local pose has exactly the bits of a recorded one.
uint32_t PoseDifference(const LocalPose& k, Vector3 p, Quaternion r, Vector3 s) {
  return posebits::Difference(k.position, k.rotation, k.scale, p, r, s);
}

/// World position, rotation and scale of a transform in one walk up the hierarchy. With a key,
/// the local poses read are also compared with the key's and written over them; the return is
/// then whether every level and the count of levels were the same (the key's count is set, 0 for
/// a hierarchy deeper than a key holds).
[[gnu::always_inline]] inline bool WorldPose(const Transform* t, Vector3& outPosition, Quaternion& outRotation, Vector3& outScale,
               ShapeKey* key = nullptr) {
  // Locals throughout, and each level read once into locals: the key's stores could otherwise
  // alias the transforms' fields and the results, and force reloads.
  Vector3 position = t->localPosition, scale = t->localScale;
  Quaternion rotation = t->localRotation;
  uint32_t difference = 0;
  int levels = 1;
  if (key) {
    difference = PoseDifference(key->pose[0], position, rotation, scale);
    key->pose[0] = LocalPose{position, rotation, scale};
  }
  for (const Transform* p = t->parent(); p; p = p->parent()) {
    const Vector3 lp = p->localPosition, ls = p->localScale;
    const Quaternion lr = p->localRotation;
    if (key && levels < ShapeKey::kLevels) {
      difference |= PoseDifference(key->pose[levels], lp, lr, ls);
      key->pose[levels] = LocalPose{lp, lr, ls};
    }
    ++levels;
    const bool unit = IsOne(ls);
    const Vector3 scaled = unit ? position : Vector3::Scale(ls, position);
    if (IsIdentity(lr)) {
      position = lp + RotateByIdentity(scaled);
      rotation = IdentityTimes(rotation);
    } else {
      position = lp + lr * scaled;
      rotation = lr * rotation;
    }
    if (!unit) scale = Vector3::Scale(ls, scale);
  }
  outPosition = position;
  outRotation = rotation;
  outScale = scale;
  if (!key) return false;
  if (levels > ShapeKey::kLevels) levels = 0;
  const bool same = difference == 0 && levels == key->levels && levels > 0;
  key->levels = levels;
  return same;
}

/// Whether every level of the key still holds for the hierarchy above `t`: a walk that stops at
/// the first level that differs.
bool PosesHold(const ShapeKey& key, const Transform* t) {
  int n = 0;
  for (; t; t = t->parent(), ++n)
    if (n == key.levels || PoseDifference(key.pose[n], t->localPosition, t->localRotation, t->localScale) != 0)
      return false;
  return n == key.levels;
}

WorldShape ShapeNow(const Collider* c) {
  Vector3 p, s;
  Quaternion r;
  WorldPose(c->transform(), p, r, s);
  return c->ComputeShape(p, r, s);
}

Rigidbody* FindBody(const Collider* c, const Rigidbody* excluding) {
  for (const GameObject* g = c->gameObject(); g; g = g->parent())
    for (const auto& comp : g->AllComponents())
      if (auto* rb = detail::ComponentAs<Rigidbody>(comp.get()); rb && rb != excluding && !rb->IsDestroyed()) return rb;
  return nullptr;
}

/// A ray's answer: false without a hit, else true with the hit written (when asked for).
bool Report(const State& s, int bestSlot, float best, Vector3 bestNormal, Vector3 origin, Vector3 dir, RaycastHit* hit) {
  if (bestSlot < 0) return false;
  if (hit) {
    const Proxy& p = s.proxies[static_cast<size_t>(bestSlot)];
    hit->collider = p.collider;
    hit->transform = p.collider->transform();
    hit->rigidbody = p.collider->attachedRigidbody();
    hit->distance = best;
    hit->point = origin + dir * best;
    hit->normal = bestNormal;
  }
  return true;
}

bool HitsTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide ||
         (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

bool Accepts(const Proxy& p, uint32_t layerMask, bool triggers) {
  return p.collider && ((layerMask >> p.layer) & 1u) && (triggers || !p.trigger);
}

/// The proxy's shape as it is now: kept when its key holds, else built (and now and then the key
/// recorded). A recorded key describes what the shape was built from; a key not recorded is
/// marked so (no levels).
void ReadShape(Proxy& p, ShapeKey& key) {
  // Built in place (the shape is trivially destructible): no copy of the whole record.
  static_assert(std::is_trivially_destructible_v<WorldShape>);
  const Collider* c = p.collider;
  if (key.wait > 0) {  // moving: built as it is, no key
    --key.wait;
    key.levels = 0;
    new (&p.shape) WorldShape(ShapeNow(c));
    return;
  }
  const Transform* t = c->transform();
  Vector3 position, scale;
  Quaternion rotation;
  {
    const uint32_t centre[3] = {Bits(c->center.x), Bits(c->center.y), Bits(c->center.z)};
    const uint32_t centreDifference =
        (key.centre[0] ^ centre[0]) | (key.centre[1] ^ centre[1]) | (key.centre[2] ^ centre[2]);
    key.centre[0] = centre[0];
    key.centre[1] = centre[1];
    key.centre[2] = centre[2];
    const bool hadKey = key.levels > 0;
    const bool sameInputs = c->KeepShapeInputs(key.inputs) && centreDifference == 0 && hadKey;
    if (sameInputs && key.steady && PosesHold(key, t)) return;
    const bool same = WorldPose(t, position, rotation, scale, &key) && sameInputs;
    if (same) {  // built from these same bits last time
      key.steady = true;
      return;
    }
    // Changed since the key was recorded: the next reads build without one, until a read records
    // again and the one after compares. A key just recorded afresh is compared by the next read.
    key.wait = hadKey ? ShapeKey::kProbeEvery : 0;
    key.steady = false;
  }
  new (&p.shape) WorldShape(c->ComputeShape(position, rotation, scale));
}

void ReadProxy(State& s, size_t slot) {
  Proxy& p = s.proxies[slot];
  Collider* c = p.collider;
  ReadShape(p, s.keys[slot]);
  p.trigger = c->isTrigger;
  p.layer = c->gameObject()->layer & 31;
  Rigidbody* rb = c->attachedRigidbody();
  p.body = rb ? static_cast<const void*>(rb) : static_cast<const void*>(c->gameObject());
  p.dynamic = rb && !rb->isKinematic && rb->isActiveAndEnabled();
}

/// Whether the world is small enough for the direct paths (every pair tested, no grid).
bool Direct(const State& s) { return s.live <= s.directLimit; }

/// Takes a box into the grid's region (`any`: whether the region holds one already), unless it is
/// too large for the cells (`span` or more along an axis) or has a coordinate that is not finite.
void GrowRegion(Bounds& region, bool& any, const Bounds& box, float span) {
  const Vector3 size = box.size();
  if (size.x >= span || size.y >= span || size.z >= span) return;
  if (!BroadPhaseGrid::Finite(box.min(), box.max())) return;  // a large entry, outside the region
  if (any) {
    region.SetMinMax(Vector3::Min(region.min(), box.min()), Vector3::Max(region.max(), box.max()));
  } else {
    region = box;
    any = true;
  }
}

/// Builds the grid from the proxies' boxes, or with `fill` off only plans it: the proxies learn
/// whether they are large and the validity is what a build would leave, so that a later build
/// (or none, in a small world) answers as this one would have.
void RebuildGrid(State& s, bool fill = true) {
  // The region of the grid: around every box small enough to go into cells.
  const float span = s.grid.cellSize() * BroadPhaseGrid::kLargeCells;
  Bounds region;
  bool any = false;
  size_t count = 0;
  for (const Proxy& p : s.proxies) {
    if (!p.collider) continue;
    ++count;
    GrowRegion(region, any, p.fat, span);
  }
  if (fill) {
    s.grid.Begin(region, count);
  } else {
    s.grid.Plan(region, count);
  }
  s.gridValid = true;
  for (size_t i = 0; i < s.proxies.size(); ++i) {
    Proxy& p = s.proxies[i];
    if (!p.collider) continue;
    if (fill) {
      p.large = s.grid.IsLarge(p.fat);
      if (!s.grid.Insert(static_cast<int>(i), p.id, p.fat, p.Seeker())) s.gridValid = false;
    } else {
      bool fits = true;
      s.grid.Classify(p.fat, p.large, fits);
      if (!fits) s.gridValid = false;
    }
  }
}

/// The grid with its cells, for a query in a world too big for the direct paths. A planned grid
/// is built from the boxes the last step (or sync) left, which is what its cells would hold.
void EnsureCells(State& s) {
  if (s.grid.Planned()) RebuildGrid(s, true);
}

/// Calls fn(slot) once for every collider in the grid's cells that touch `box` (the large ones
/// are not in cells): by walking the cells when they are not too many, else by going through
/// every collider.
template <class Fn>
void ForEachInCells(State& s, const Bounds& box, Fn fn) {
  const Bounds& extent = s.grid.Extent();
  Vector3 lo = Vector3::Max(box.min(), extent.min()), hi = Vector3::Min(box.max(), extent.max());
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return;
  BroadPhaseGrid::Cell a = s.grid.CellOf(lo), b = s.grid.CellOf(hi);
  const double cells = static_cast<double>(b.x - a.x + 1) * (b.y - a.y + 1) * (b.z - a.z + 1);
  if (cells > 4096 && cells > static_cast<double>(s.proxies.size())) {
    for (size_t j = 0; j < s.proxies.size(); ++j)
      if (s.proxies[j].collider && !s.proxies[j].large) fn(static_cast<int>(j));
    return;
  }
  const uint32_t stamp = ++s.stamp;
  for (int x = a.x; x <= b.x; ++x)
    for (int y = a.y; y <= b.y; ++y)
      for (int z = a.z; z <= b.z; ++z)
        for (int e = s.grid.Head(BroadPhaseGrid::Cell{x, y, z}); e >= 0; e = s.grid.At(e).next) {
          const auto& entry = s.grid.At(e);
          if (!Live(s, entry.slot, entry.id) || s.stamps[static_cast<size_t>(entry.slot)] == stamp) continue;
          s.stamps[static_cast<size_t>(entry.slot)] = stamp;
          fn(entry.slot);
        }
}

/// Whether the pair touched in the last step (the pairs are sorted).
bool WasTouching(const State& s, uint32_t a, uint32_t b, bool collision) {
  Pair key;
  key.a = std::min(a, b);
  key.b = std::max(a, b);
  key.collision = collision;
  return std::binary_search(s.pairs.begin(), s.pairs.end(), key);
}

/// Touching at the end of the step; or, for a pair not touching before, anywhere along this
/// step's moves (a fast body passing through gets its enter, and its exit in the next step).
bool Touching(const State& s, const Proxy& p, const Proxy& q, bool collision) {
  if (Overlap(p.shape, q.shape)) return true;
  Vector3 d = p.sweep - q.sweep;
  float small = 0.5f * std::min(p.shape.inner, q.shape.inner);
  if (d.sqrMagnitude() <= small * small) return false;
  return !WasTouching(s, p.id, q.id, collision) && SweptOverlap(p.shape, d, q.shape);
}

/// Whether two colliders can never touch, whatever their shapes: the tests Consider makes before
/// the shapes, which give the same answer for either order of the two.
bool Excluded(const State& s, const Proxy& p, const Proxy& q) {
  const bool triggerPair = p.trigger || q.trigger;
  if (!triggerPair && !p.dynamic && !q.dynamic) return true;  // solids touch only when one is moved by the simulation
  if (p.body == q.body) return true;
  if (!((s.matrix[p.layer] >> q.layer) & 1u)) return true;  // the matrix is kept symmetric
  return !p.fat.Intersects(q.fat);
}

/// Adds the pair of slots i and j to the step's pairs when they touch.
void Consider(State& s, int i, int j) {
  const Proxy& p = s.proxies[static_cast<size_t>(i)];
  const Proxy& q = s.proxies[static_cast<size_t>(j)];
  if (Excluded(s, p, q)) return;
  const bool triggerPair = p.trigger || q.trigger;
  if (!Touching(s, p, q, !triggerPair)) return;
  Pair pair;
  bool pFirst = p.id < q.id;
  pair.a = pFirst ? p.id : q.id;
  pair.b = pFirst ? q.id : p.id;
  pair.slotA = pFirst ? i : j;
  pair.slotB = pFirst ? j : i;
  pair.collision = !triggerPair;
  pair.aTrigger = pFirst ? p.trigger : q.trigger;
  pair.bTrigger = pFirst ? q.trigger : p.trigger;
  s.next.push_back(pair);
}

void FindPairs(State& s) {
  s.next.clear();
  const auto& large = s.grid.Large();
  // Seekers (triggers, and colliders of dynamic bodies) in the grid against their cells and every
  // large collider. A pair met in several cells is taken in the cell holding the lowest corner of
  // the overlap of the two boxes; of two seekers, the lower slot takes it.
  for (size_t i = 0; i < s.proxies.size(); ++i) {
    const Proxy& p = s.proxies[i];
    if (!p.collider || !p.Seeker()) continue;
    const int slot = static_cast<int>(i);
    if (p.large) continue;
    BroadPhaseGrid::Cell lo, hi;
    s.grid.CellRange(p.fat, lo, hi);
    for (int x = lo.x; x <= hi.x; ++x)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z) {
          const BroadPhaseGrid::Cell cell{x, y, z};
          // The grid was built just now: every entry is live, and carries the box and trigger
          // flag it was built with.
          for (int e = s.grid.Head(cell); e >= 0; e = s.grid.At(e).next) {
            const BroadPhaseGrid::Entry& entry = s.grid.At(e);
            const int j = entry.slot;
            if (j == slot || (entry.seeker && j < slot)) continue;
            if (!entry.Overlaps(p.fat)) continue;
            if (!(s.grid.CellOf(Vector3::Max(p.fat.min(), entry.min)) == cell)) continue;
            Consider(s, slot, j);
          }
        }
    for (const auto& e : large)
      if (Live(s, e.slot, e.id)) Consider(s, slot, e.slot);
  }
  // Large seekers against the colliders in the grid that are not seekers (grid seekers met them
  // above), and large colliders against each other.
  for (size_t li = 0; li < large.size(); ++li) {
    const auto& l = large[li];
    if (!Live(s, l.slot, l.id)) continue;
    if (s.proxies[static_cast<size_t>(l.slot)].Seeker()) {
      const Bounds box = s.proxies[static_cast<size_t>(l.slot)].fat;
      ForEachInCells(s, box, [&](int j) {
        if (!s.proxies[static_cast<size_t>(j)].Seeker()) Consider(s, l.slot, j);
      });
    }
    for (size_t mi = li + 1; mi < large.size(); ++mi)
      if (Live(s, large[mi].slot, large[mi].id)) Consider(s, l.slot, large[mi].slot);
  }
  std::sort(s.next.begin(), s.next.end());
}

/// The broad phase of a small world's step: takes each proxy's corners and cells once, which the
/// pair walk then uses, and tells each proxy whether it is large. The rest of what
/// RebuildGrid(s, false) does (the region and layout of the planned grid, and so its validity)
/// is left to ResolvePlan, which makes it from these same corners when the grid is first asked
/// for: a stage that queries nothing between two steps never needs it.
void PlanDirect(State& s) {
  s.corners.clear();
  for (size_t i = 0; i < s.proxies.size(); ++i) {
    Proxy& p = s.proxies[i];
    if (!p.collider) continue;
    // Filled in place (the list keeps its room from step to step): a record built aside and
    // copied in is read back in wider pieces than it was written, which stalls.
    Corners& k = s.corners.emplace_back();
    k.min = p.fat.min();
    k.max = p.fat.max();
    k.slot = static_cast<int>(i);
    k.seeker = p.Seeker();
  }
  // The boxes' cells and whether each is large are worked out when asked for: for the two sides
  // of a pair found (their order), and for all of them by ResolvePlan.
  s.planPending = true;
}

/// A corner's cells and whether its box is large (and the proxy's flag), from the grid's cell
/// size alone: neither the region nor the layout enters.
void Classify(State& s, Corners& k) {
  k.lo = s.grid.CellOf(k.min);
  k.hi = s.grid.CellOf(k.max);
  k.large = s.proxies[static_cast<size_t>(k.slot)].large = BroadPhaseGrid::IsLarge(k.min, k.max, k.lo, k.hi);
}

/// The grid plan of the last small-world step, made now if it was left pending: the region
/// around every box small enough to go into cells (as RebuildGrid takes it), the layout, and
/// whether each box fits. Everything that reads the grid, its validity or the proxies' boxes, or
/// changes them, calls this first, so the boxes and the cell size are still those of the step
/// (the proxies' boxes change only in a step, a sync and a registration).
void ResolvePlan(State& s) {
  if (!s.planPending) return;
  s.planPending = false;
  // Whatever reads a proxy's large flag resolves the plan first, or builds the grid (which sets
  // every flag); a new cell size drops the plan. So the flags are made here, from the step's
  // boxes and cell size, before anything reads them.
  for (Corners& k : s.corners) Classify(s, k);
  const float span = s.grid.cellSize() * BroadPhaseGrid::kLargeCells;
  Bounds region;
  bool any = false;
  for (const Corners& k : s.corners) GrowRegion(region, any, s.proxies[static_cast<size_t>(k.slot)].fat, span);
  s.grid.Plan(region, s.corners.size());
  s.gridValid = true;
  for (const Corners& k : s.corners)
    if (!s.grid.Fits(k.lo, k.hi, k.large)) {
      s.gridValid = false;
      break;
    }
}

bool HasNaN(const Corners& k) {
  return std::isnan(k.min.x) || std::isnan(k.min.y) || std::isnan(k.min.z) || std::isnan(k.max.x) ||
         std::isnan(k.max.y) || std::isnan(k.max.z);
}

/// FindPairs for a small world, after PlanDirect: every two colliders of which at least one is a
/// seeker and whose fat boxes overlap. Each pair is considered once, with its two sides in the
/// order the grid walk takes them (the sweep test is not symmetric): a seeker in cells before the
/// other; of two seekers in cells, the lower slot; a large seeker before a collider in cells that
/// is not one; of two large colliders, the lower slot. The pairs are sorted, so the order of
/// finding them does not show.
///
/// The boxes are walked in order of their low x, each against those after it up to the first
/// that starts past its high x (none further on can overlap it). A box with a NaN corner overlaps
/// nothing and is left out. The order is kept from step to step: boxes move little, so sorting it
/// again by insertion takes about one pass.
void FindPairsDirect(State& s) {
  s.next.clear();
  const Corners* corners = s.corners.data();
  const int n = static_cast<int>(s.corners.size());
  bool all = true;
  for (int i = 0; i < n && all; ++i) all = !HasNaN(corners[i]);
  // The last order is a permutation of this step's corners only when both held every corner of
  // the same count; otherwise it starts again from the corners in slot order.
  if (!(all && s.orderAll && static_cast<int>(s.order.size()) == n)) {
    s.order.clear();
    for (int i = 0; i < n; ++i)
      if (all || !HasNaN(corners[i])) s.order.push_back(i);
  }
  s.orderAll = all;
  int* order = s.order.data();
  const int m = static_cast<int>(s.order.size());
  for (int i = 1; i < m; ++i) {
    const int v = order[i];
    const float x = corners[v].min.x;
    int j = i;
    for (; j > 0 && corners[order[j - 1]].min.x > x; --j) order[j] = order[j - 1];
    order[j] = v;
  }
  // Consider adds to s.next only: the corners' boxes stay as they are. Classify fills in the two
  // sides' cells and large flags, which only the order of the sides reads here.
  Corners* classified = s.corners.data();
  for (int i = 0; i < m; ++i) {
    const Corners& u = corners[order[i]];
    for (int j = i + 1; j < m; ++j) {
      const Corners& w = corners[order[j]];
      if (w.min.x > u.max.x) break;
      if ((!u.seeker && !w.seeker) || !u.Overlaps(w)) continue;
      // A pair Consider would turn down at once needs no order (and its sides no cells).
      if (Excluded(s, s.proxies[static_cast<size_t>(u.slot)], s.proxies[static_cast<size_t>(w.slot)])) continue;
      Classify(s, classified[order[i]]);
      Classify(s, classified[order[j]]);
      const Corners& p = u.slot < w.slot ? u : w;  // the lower slot
      const Corners& q = u.slot < w.slot ? w : u;
      bool pFirst = true;
      if (p.large == q.large) {
        pFirst = p.large || p.seeker;
      } else {
        const bool pInCells = !p.large;
        const bool inCellsSeeker = pInCells ? p.seeker : q.seeker;
        pFirst = pInCells == inCellsSeeker;
      }
      if (pFirst) {
        Consider(s, p.slot, q.slot);
      } else {
        Consider(s, q.slot, p.slot);
      }
    }
  }
  std::sort(s.next.begin(), s.next.end());
}

/// Exits (pairs of the last step no longer touching, both still in the simulation), then enters.
void Diff(State& s) {
  s.events.clear();
  s.enters.clear();
  size_t i = 0, j = 0;
  auto exit = [&](const Pair& p) {
    if (Live(s, p.slotA, p.a) && Live(s, p.slotB, p.b)) s.events.push_back(Event{p, false});
  };
  while (i < s.pairs.size() || j < s.next.size()) {
    if (j == s.next.size() || (i < s.pairs.size() && s.pairs[i] < s.next[j])) {
      exit(s.pairs[i++]);
    } else if (i == s.pairs.size() || s.next[j] < s.pairs[i]) {
      s.enters.push_back(Event{s.next[j++], true});
    } else {
      ++i;
      ++j;
    }
  }
  s.events.insert(s.events.end(), s.enters.begin(), s.enters.end());
  s.pairs.swap(s.next);
}

void Deliver(const Event& ev, Collider* self, Collider* other) {
  GameObject* g = self->gameObject();
  if (ev.pair.collision) {
    if (ev.enter) {
      Dispatch::Send<ICollisionEnterHandler>(g, [other](ICollisionEnterHandler& h) { h.OnCollisionEnter(*other); },
                                           "OnCollisionEnter");
    } else {
      Dispatch::Send<ICollisionExitHandler>(g, [other](ICollisionExitHandler& h) { h.OnCollisionExit(*other); },
                                            "OnCollisionExit");
    }
  } else if (ev.enter) {
    Dispatch::Send<ITriggerEnterHandler>(g, [other](ITriggerEnterHandler& h) { h.OnTriggerEnter(*other); }, "OnTriggerEnter");
  } else {
    Dispatch::Send<ITriggerExitHandler>(g, [other](ITriggerExitHandler& h) { h.OnTriggerExit(*other); }, "OnTriggerExit");
  }
}

void Dispatch(State& s) {
  if (s.events.empty()) return;
  CallbackScope scope;
  // Handlers may enable, disable and destroy colliders: each event checks that both of its
  // colliders are still in the simulation, before each of its two deliveries.
  for (size_t k = 0; k < s.events.size(); ++k) {
    const Event ev = s.events[k];
    const Pair& p = ev.pair;
    auto live = [&] { return Live(s, p.slotA, p.a) && Live(s, p.slotB, p.b); };
    if (!live()) continue;
    Collider* a = s.proxies[static_cast<size_t>(p.slotA)].collider;
    Collider* b = s.proxies[static_cast<size_t>(p.slotB)].collider;
    // A trigger contact goes to the trigger side(s), a collision to both sides.
    if (p.collision || p.aTrigger) Deliver(ev, a, b);
    if ((p.collision || p.bTrigger) && live()) Deliver(ev, b, a);
  }
}

}  // namespace

// ---------------------------------------------------------------- membership

void PhysicsWorld::Register(Collider* c) {
  if (c->proxy >= 0 || !c->gameObject()) return;
  State& s = S();
  ResolvePlan(s);
  int slot = 0;
  if (!s.freeSlots.empty()) {
    slot = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    slot = static_cast<int>(s.proxies.size());
    s.proxies.emplace_back();
    s.stamps.push_back(0);
    s.keys.emplace_back();
  }
  c->proxy = slot;
  c->body = FindBody(c, nullptr);
  Proxy& p = s.proxies[static_cast<size_t>(slot)];
  p = Proxy{};
  p.collider = c;
  p.id = s.nextId++;
  s.keys[static_cast<size_t>(slot)] = ShapeKey{};  // the slot's key was another collider's
  ReadProxy(s, static_cast<size_t>(slot));
  p.fat = p.shape.bounds;
  p.large = s.gridValid && s.grid.IsLarge(p.fat);
  ++s.live;
  // Between steps a new collider joins the grid at once, unless it lies outside its region; then
  // the next query syncs. A grid that is only planned takes it at its build (from the proxies),
  // and is left invalid where the build it stands for would have refused the box.
  if (s.gridValid && (s.grid.Planned() ? !s.grid.Fits(p.fat) : !s.grid.Insert(slot, p.id, p.fat, p.Seeker())))
    s.gridValid = false;
}

void PhysicsWorld::Unregister(Collider* c) {
  if (c->proxy < 0) return;
  State& s = S();
  ResolvePlan(s);
  size_t slot = static_cast<size_t>(c->proxy);
  if (slot < s.proxies.size() && s.proxies[slot].collider == c) {
    s.proxies[slot] = Proxy{};
    s.freeSlots.push_back(static_cast<int>(slot));
    --s.live;
  }
  c->proxy = -1;
  c->body = nullptr;
}

void PhysicsWorld::Reattach(Collider* c) {
  if (c->proxy >= 0) c->body = FindBody(c, nullptr);
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  State& s = S();
  if (rb->listIndex >= 0) return;
  rb->listIndex = static_cast<int>(s.bodies.size());
  s.bodies.push_back(rb);
  rb->stepDisplacement = Vector3::zero;
  // Colliders already in the simulation below it may belong to it now (it was just added).
  if (rb->gameObject()) AttachSubtree(rb->gameObject(), rb);
}

void PhysicsWorld::AttachSubtree(const GameObject* g, Rigidbody* rb) {
  for (const auto& comp : g->AllComponents())
    if (auto* c = detail::ComponentAs<Collider>(comp.get()); c && c->proxy >= 0 && c->body != rb) c->body = FindBody(c, nullptr);
  for (size_t i = 0; i < g->childCount(); ++i) AttachSubtree(g->GetChild(i), rb);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
  State& s = S();
  if (rb->listIndex < 0) return;
  size_t i = static_cast<size_t>(rb->listIndex);
  if (i < s.bodies.size() && s.bodies[i] == rb) {
    s.bodies[i] = s.bodies.back();
    s.bodies[i]->listIndex = static_cast<int>(i);
    s.bodies.pop_back();
  }
  rb->listIndex = -1;
}

void PhysicsWorld::ForgetBody(Rigidbody* rb) {
  for (Proxy& p : S().proxies)
    if (p.collider && p.collider->body == rb) p.collider->body = FindBody(p.collider, rb);
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::Integrate(Rigidbody* rb, float dt) {
  Transform* t = rb->transform();
  const Vector3 before = t->position();
  Vector3 after = before;
  if (rb->isKinematic) {
    if (rb->hasTarget) after = rb->target;
    if (rb->hasTargetRotation) t->SetRotation(rb->targetRotation);
  } else {
    Vector3 accel = rb->force + (rb->useGravity ? Physics::gravity : Vector3::zero);
    rb->linear += accel * dt;
    if (rb->drag > 0) rb->linear *= 1.0f / (1.0f + rb->drag * dt);
    rb->angular += rb->torque * dt;
    if (rb->angularDrag > 0) rb->angular *= 1.0f / (1.0f + rb->angularDrag * dt);
    float w = rb->angular.magnitude();
    if (rb->maxAngularVelocity >= 0 && w > rb->maxAngularVelocity) {
      rb->angular *= rb->maxAngularVelocity / w;
      w = rb->maxAngularVelocity;
    }
    after = rb->hasTarget ? rb->target : before + rb->linear * dt;
    if (rb->hasTargetRotation) {
      t->SetRotation(rb->targetRotation);
    } else if (w > 1e-9f) {
      t->SetRotation(Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, rb->angular / w) * t->rotation());
    }
  }
  if (after.x != before.x || after.y != before.y || after.z != before.z) t->SetPosition(after);
  rb->stepDisplacement = after - before;
  rb->force = rb->torque = Vector3::zero;
  rb->hasTarget = rb->hasTargetRotation = false;
}

void PhysicsWorld::Step(float dt) {
  State& s = S();
  // 1. Bodies move. A body enabled by a handler later in this step waits for the next one.
  const size_t bodyCount = s.bodies.size();
  for (size_t i = 0; i < bodyCount && i < s.bodies.size(); ++i) {
    Rigidbody* rb = s.bodies[i];
    if (rb->IsDestroyed() || !rb->isActiveAndEnabled()) continue;
    Integrate(rb, dt);
  }
  // 2. Colliders take their new shapes, grown over the move of their body.
  for (size_t i = 0; i < s.proxies.size(); ++i) {
    Proxy& p = s.proxies[i];
    if (!p.collider) continue;
    ReadProxy(s, i);
    Rigidbody* rb = p.collider->attachedRigidbody();
    p.sweep = rb && rb->listIndex >= 0 ? rb->stepDisplacement : Vector3::zero;
    p.fat = p.shape.bounds;
    if (!(p.sweep == Vector3::zero)) p.fat.Encapsulate(Bounds(p.shape.bounds.center - p.sweep, p.shape.bounds.size()));
  }
  // 3. Pairs, their changes, and the handlers. A small world finds its pairs directly and only
  // plans the grid (a query that needs the cells builds them).
  if (Direct(s)) {
    PlanDirect(s);
    FindPairsDirect(s);
  } else {
    s.planPending = false;  // the last step's plan: replaced by this build
    RebuildGrid(s, true);
    FindPairs(s);
  }
  Diff(s);
  Dispatch(s);
}

void PhysicsWorld::Sync() {
  State& s = S();
  s.planPending = false;  // rebuilt below from the boxes as they are now
  for (size_t i = 0; i < s.proxies.size(); ++i) {
    Proxy& p = s.proxies[i];
    if (!p.collider) continue;
    ReadProxy(s, i);
    p.sweep = Vector3::zero;
    p.fat = p.shape.bounds;
  }
  RebuildGrid(s, !Direct(s));
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction q, RaycastHit* hit) {
  State& s = S();
  ResolvePlan(s);
  if (Physics::autoSyncTransforms || !s.gridValid) Sync();
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || !(maxDistance >= 0)) return false;
  const bool triggers = HitsTriggers(q);
  float best = maxDistance;
  int bestSlot = -1;
  Vector3 bestNormal;
  uint32_t stamp = ++s.stamp;
  auto test = [&](int slot) {
    Proxy& p = s.proxies[static_cast<size_t>(slot)];
    if (s.stamps[static_cast<size_t>(slot)] == stamp) return;
    s.stamps[static_cast<size_t>(slot)] = stamp;
    if (!Accepts(p, layerMask, triggers)) return;
    float t = 0;
    Vector3 n;
    if (!physics::Raycast(p.shape, origin, dir, best, t, n)) return;
    if (bestSlot >= 0 && t == best && s.proxies[static_cast<size_t>(bestSlot)].id < p.id) return;
    best = t;
    bestSlot = slot;
    bestNormal = n;
  };
  if (Direct(s)) {
    // A small world: every collider, whose order does not matter (ties go to the lower id).
    for (size_t i = 0; i < s.proxies.size(); ++i)
      if (s.proxies[i].collider) test(static_cast<int>(i));
    return Report(s, bestSlot, best, bestNormal, origin, dir, hit);
  }
  EnsureCells(s);
  for (const auto& e : s.grid.Large())
    if (Live(s, e.slot, e.id)) test(e.slot);

  // The cells along the ray, within the box around everything in the grid.
  const Bounds& box = s.grid.Extent();
  float t0 = 0, t1 = best;
  bool inside = true;
  for (int i = 0; i < 3 && inside; ++i) {
    float lo = box.min()[i], hi = box.max()[i];
    if (std::fabs(dir[i]) < 1e-12f) {
      if (origin[i] < lo || origin[i] > hi) inside = false;
      continue;
    }
    float a = (lo - origin[i]) / dir[i], b = (hi - origin[i]) / dir[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) inside = false;
  }
  if (inside && !s.grid.Empty()) {
    const float size = s.grid.cellSize();
    Vector3 start = origin + dir * t0;
    BroadPhaseGrid::Cell cell = s.grid.CellOf(start);
    int stepDir[3];
    float tMax[3], tDelta[3];
    int c[3] = {cell.x, cell.y, cell.z};
    for (int i = 0; i < 3; ++i) {
      if (dir[i] > 0) {
        stepDir[i] = 1;
        tMax[i] = t0 + ((static_cast<float>(c[i]) + 1) * size - start[i]) / dir[i];
        tDelta[i] = size / dir[i];
      } else if (dir[i] < 0) {
        stepDir[i] = -1;
        tMax[i] = t0 + (static_cast<float>(c[i]) * size - start[i]) / dir[i];
        tDelta[i] = -size / dir[i];
      } else {
        stepDir[i] = 0;
        tMax[i] = Physics::Infinity;
        tDelta[i] = Physics::Infinity;
      }
    }
    float tCell = t0;
    // Every cell the ray crosses inside the box; a hit nearer than the next cell's entry ends it.
    for (int guard = 0; guard < 1 << 22; ++guard) {
      if (tCell > best || tCell > t1) break;
      for (int e = s.grid.Head(BroadPhaseGrid::Cell{c[0], c[1], c[2]}); e >= 0; e = s.grid.At(e).next) {
        const auto& entry = s.grid.At(e);
        if (Live(s, entry.slot, entry.id)) test(entry.slot);
      }
      int axis = tMax[0] < tMax[1] ? (tMax[0] < tMax[2] ? 0 : 2) : (tMax[1] < tMax[2] ? 1 : 2);
      tCell = tMax[axis];
      if (!std::isfinite(tCell)) break;
      c[axis] += stepDir[axis];
      tMax[axis] += tDelta[axis];
    }
  }
  return Report(s, bestSlot, best, bestNormal, origin, dir, hit);
}

int PhysicsWorld::Overlap(const WorldShape& shape, uint32_t layerMask, QueryTriggerInteraction q,
                          std::vector<Collider*>* list, std::span<Collider*> results) {
  State& s = S();
  ResolvePlan(s);
  if (Physics::autoSyncTransforms || !s.gridValid) Sync();
  const bool triggers = HitsTriggers(q);
  s.found.clear();
  if (Direct(s)) {
    // A small world: every collider (the list is sorted below).
    for (size_t i = 0; i < s.proxies.size(); ++i) {
      const Proxy& p = s.proxies[i];
      if (Accepts(p, layerMask, triggers) && physics::Overlap(shape, p.shape)) s.found.push_back(static_cast<int>(i));
    }
  } else {
    EnsureCells(s);
    for (const auto& e : s.grid.Large()) {
      const Proxy& p = s.proxies[static_cast<size_t>(e.slot)];
      if (Live(s, e.slot, e.id) && Accepts(p, layerMask, triggers) && physics::Overlap(shape, p.shape))
        s.found.push_back(e.slot);
    }
    ForEachInCells(s, shape.bounds, [&](int slot) {
      const Proxy& p = s.proxies[static_cast<size_t>(slot)];
      if (Accepts(p, layerMask, triggers) && physics::Overlap(shape, p.shape)) s.found.push_back(slot);
    });
  }
  std::sort(s.found.begin(), s.found.end(), [&](int a, int b) {
    return s.proxies[static_cast<size_t>(a)].id < s.proxies[static_cast<size_t>(b)].id;
  });
  int written = 0;
  for (int slot : s.found) {
    Collider* c = s.proxies[static_cast<size_t>(slot)].collider;
    if (list) {
      list->push_back(c);
      ++written;
    } else if (static_cast<size_t>(written) < results.size()) {
      results[static_cast<size_t>(written++)] = c;
    }
  }
  return written;
}

bool PhysicsWorld::BodyBounds(const Rigidbody* body, Bounds& out) {
  bool any = false;
  for (const Proxy& p : S().proxies) {
    if (!p.collider || p.collider->attachedRigidbody() != body) continue;
    Bounds b = ShapeNow(p.collider).bounds;
    if (any) {
      out.Encapsulate(b);
    } else {
      out = b;
      any = true;
    }
  }
  return any;
}

// ---------------------------------------------------------------- settings

bool PhysicsWorld::LayersCollide(int a, int b) { return (S().matrix[a & 31] >> (b & 31)) & 1u; }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  State& s = S();
  a &= 31;
  b &= 31;
  if (collide) {
    s.matrix[a] |= 1u << b;
    s.matrix[b] |= 1u << a;
  } else {
    s.matrix[a] &= ~(1u << b);
    s.matrix[b] &= ~(1u << a);
  }
}

void PhysicsWorld::SetCellSize(float size) {
  S().planPending = false;  // the grid is built anew at the next query
  S().grid.SetCellSize(size);
  S().gridValid = false;
}

float PhysicsWorld::CellSize() { return S().grid.cellSize(); }

size_t PhysicsWorld::Count() { return S().live; }

void PhysicsWorld::SetDirectLimit(size_t colliders) {
  ResolvePlan(S());  // the plan of the last step stands for the grid a larger world then uses
  S().directLimit = colliders;
}

size_t PhysicsWorld::DirectLimit() { return S().directLimit; }

void PhysicsWorld::Apply(const PhysicsSettingsValues& v) {
  State& s = S();
  s.planPending = false;  // the grid is built anew at the next query
  std::copy(std::begin(v.matrix), std::end(v.matrix), std::begin(s.matrix));
  Physics::gravity = v.gravity;
  Physics::queriesHitTriggers = v.queriesHitTriggers;
  Physics::autoSyncTransforms = false;
  s.grid.SetCellSize(v.cellSize);
  s.gridValid = false;
}

void PhysicsWorld::SetLoadedSettings(const PhysicsSettingsValues& v) {
  S().loaded = v;
  Apply(v);
}

void PhysicsWorld::ResetSettings() { Apply(S().loaded); }

void PhysicsWorld::Reset() {
  State& s = S();
  // Every collider and body has left with its objects; what remains is bookkeeping.
  s.pairs.clear();
  s.next.clear();
  s.events.clear();
  ResetSettings();
}

}  // namespace engine::physics
