#pragma once
// Heap allocations of the test process, counted in the sanitizer build through the sanitizer's
// malloc hooks (which see every heap allocation, operator new included). Other builds count
// nothing: CountingHeap() is false there, and a test that needs the count skips.
//
//   if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
//   const long before = test_support::HeapAllocations();
#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook interface (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                        void (*free_hook)(const volatile void*));
#endif

namespace test_support {

inline std::atomic<long> heapAllocations{0};

/// Installs the hooks on the first call; false when allocations cannot be counted.
inline bool CountingHeap() {
#if defined(__SANITIZE_ADDRESS__)
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(
                                    [](const volatile void*, size_t) { heapAllocations.fetch_add(1); },
                                    [](const volatile void*) {}) != 0;
  return installed;
#else
  return false;
#endif
}

/// Heap allocations since the hooks were installed (every thread).
inline long HeapAllocations() { return heapAllocations.load(); }

}  // namespace test_support
