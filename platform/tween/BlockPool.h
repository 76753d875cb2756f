#pragma once
// Inside the tweening library: the memory of its tween objects and of their lists. Games make
// and drop tweens many times a second (a punch per hit), so a block given back is kept for the
// next object of its size instead of going back to the heap: once as many tweens have lived at
// once as live now, making one allocates nothing.
//
// Blocks come in size classes of 32, 64, 128, ... 4096 bytes (a request takes the smallest class
// that holds it); larger requests go straight to the heap. Blocks are kept for the life of the
// process (the library's objects may outlive every other static). Main thread only, like the
// rest of the library. Under AddressSanitizer a kept block is poisoned until it is handed out
// again, so a use after release is still caught.
#include <cstddef>

namespace tween::detail {

class BlockPool {
 public:
  /// Room for `bytes` bytes, aligned for any standard type.
  static void* Allocate(std::size_t bytes);
  /// Gives back a block from Allocate(bytes) (the same `bytes`).
  static void Release(void* block, std::size_t bytes) noexcept;
  /// Makes blocks ahead, so that at least `blocks` blocks of every class up to `upToBytes` exist
  /// (kept for reuse until handed out): the first busy moments then take blocks already made.
  static void Prewarm(std::size_t blocks, std::size_t upToBytes);
  /// Blocks kept for reuse, over all classes.
  static std::size_t KeptBlocks();
};

/// A standard allocator over BlockPool, for the library's own lists.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace tween::detail
