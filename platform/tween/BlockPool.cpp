#include "platform/tween/BlockPool.h"

#include <algorithm>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TWEEN_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TWEEN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TWEEN_POISON(p, n) ((void)(p), (void)(n))
#define TWEEN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tween::detail {

namespace {

constexpr std::size_t kSmallest = 32;
constexpr int kClasses = 8;  // 32 ... 4096 bytes

/// The class of a request, or kClasses when it is too large to keep.
int ClassOf(std::size_t bytes) {
  int c = 0;
  for (std::size_t size = kSmallest; size < bytes; size <<= 1) {
    if (++c == kClasses) return kClasses;
  }
  return c;
}

std::size_t SizeOf(int c) { return kSmallest << c; }

/// The kept blocks of each class. The lists live outside the blocks, so a kept block can be
/// poisoned whole. Never destroyed: tweens released by other statics' destructors still find it.
std::vector<void*>* Kept() {
  static std::vector<void*>* kept = new std::vector<void*>[kClasses];
  return kept;
}

constexpr std::size_t kFirstRoom = 256;
/// Blocks of each class made from the heap so far (and kept for the life of the process).
std::size_t made[kClasses] = {};

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
  const int c = ClassOf(bytes);
  if (c == kClasses) return ::operator new(bytes);
  std::vector<void*>& kept = Kept()[c];
  if (kept.empty()) {
    // The kept list gets room for every block of its class here, as a block is made, so that
    // giving blocks back (often in a frame that only ends tweens) never grows it; it starts
    // with room for a busy scene's blocks, so that a new block seldom needs more. Room is made
    // first: when that fails, no block is lost.
    const std::size_t blocks = made[c] + 1;
    if (kept.capacity() < blocks) kept.reserve(std::max({blocks, 2 * kept.capacity(), kFirstRoom}));
    void* block = ::operator new(SizeOf(c));
    made[c] = blocks;
    return block;
  }
  void* block = kept.back();
  kept.pop_back();
  TWEEN_UNPOISON(block, SizeOf(c));
  return block;
}

void BlockPool::Release(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  const int c = ClassOf(bytes);
  if (c == kClasses) {
    ::operator delete(block);
    return;
  }
  std::vector<void*>& kept = Kept()[c];
  // The list has room for every block made (Allocate), so this does not grow it; should it
  // have to and fail, the block goes back to the heap.
  try {
    kept.push_back(block);
  } catch (...) {
    ::operator delete(block);
    return;
  }
  TWEEN_POISON(block, SizeOf(c));
}

void BlockPool::Prewarm(std::size_t blocks, std::size_t upToBytes) {
  for (int c = 0; c < kClasses && SizeOf(c) <= upToBytes; ++c) {
    std::vector<void*>& kept = Kept()[c];
    if (made[c] >= blocks) continue;
    // Room for every block of the class first, as Allocate makes it.
    if (kept.capacity() < blocks) kept.reserve(std::max(blocks, kFirstRoom));
    while (made[c] < blocks) {
      void* block = ::operator new(SizeOf(c));
      ++made[c];
      kept.push_back(block);
      TWEEN_POISON(block, SizeOf(c));
    }
  }
}

std::size_t BlockPool::KeptBlocks() {
  std::size_t n = 0;
  for (int c = 0; c < kClasses; ++c) n += Kept()[c].size();
  return n;
}

}  // namespace tween::detail
