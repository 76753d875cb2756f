#pragma once
// A counting global operator new for benchmarks: include in exactly one benchmark file.
// `allocations` counts every thread; `threadAllocations` the calling thread only (for runs in
// which library threads, such as the HTTP client's, allocate on their own schedule).
// `TraceSites(true)` records the call stack of every allocation on the calling thread until
// `TraceSites(false)`; `KeepSites(keep)` counts or drops what was recorded since its last call
// (a benchmark keeps the steady frames' stacks); `PrintSites` writes the most frequent stacks to standard error (a
// benchmark does this when CHAINCRAWL_ALLOC_SITES is set, to find what allocates per frame).
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>
#include <vector>

namespace bench {
inline std::atomic<long> allocations{0};
inline thread_local long threadAllocations = 0;

namespace detail {
constexpr int SiteDepth = 12;
using Site = std::array<void*, SiteDepth>;
inline thread_local bool tracing = false;
inline thread_local bool inTrace = false;
inline std::map<Site, long>& Sites() {
  static std::map<Site, long> sites;
  return sites;
}
/// The stacks recorded since the last `KeepSites`.
inline std::vector<Site>& Pending() {
  static std::vector<Site> pending;
  return pending;
}
[[gnu::always_inline]] inline void Record() {
  inTrace = true;
  Site site{};
  // Frame 0 is operator new (this function is inlined into it); its caller comes next.
  void* frames[SiteDepth + 1];
  const int n = backtrace(frames, SiteDepth + 1);
  for (int i = 1; i < n; ++i) site[static_cast<std::size_t>(i - 1)] = frames[i];
  Pending().push_back(site);
  inTrace = false;
}
}  // namespace detail

inline void TraceSites(bool on) { detail::tracing = on; }
/// Adds the stacks recorded since the last call to the counts (`keep`), or drops them.
inline void KeepSites(bool keep) {
  const bool was = detail::tracing;
  detail::tracing = false;
  if (keep)
    for (const detail::Site& site : detail::Pending()) ++detail::Sites()[site];
  detail::Pending().clear();
  detail::tracing = was;
}

inline void PrintSites(int top) {
  if (top <= 0) top = 25;
  const bool was = detail::tracing;
  detail::tracing = false;
  std::vector<std::pair<long, detail::Site>> sorted;
  for (const auto& [site, count] : detail::Sites()) sorted.emplace_back(count, site);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i) {
    std::fprintf(stderr, "== %ld allocations at:\n", sorted[static_cast<std::size_t>(i)].first);
    const detail::Site& site = sorted[static_cast<std::size_t>(i)].second;
    int depth = 0;
    while (depth < detail::SiteDepth && site[static_cast<std::size_t>(depth)] != nullptr) ++depth;
    backtrace_symbols_fd(const_cast<void* const*>(site.data()), depth, 2);
  }
  detail::tracing = was;
}
}  // namespace bench

// GCC cannot see that these new and delete operators belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  ++bench::threadAllocations;
  if (bench::detail::tracing && !bench::detail::inTrace) bench::detail::Record();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  ++bench::threadAllocations;
  if (bench::detail::tracing && !bench::detail::inTrace) bench::detail::Record();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
