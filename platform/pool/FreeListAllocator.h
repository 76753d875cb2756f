#pragma once
// An allocator for objects made and dropped many times a second (the shared records of a shot,
// say): single objects of a type come from a free list of that type's blocks, kept by the thread,
// so once the list holds enough blocks making one allocates nothing. Arrays go to the heap. The
// blocks are given back to the heap when the thread ends. Under AddressSanitizer every object
// goes to the heap, so a use after release is still caught.
//
//   auto record = std::allocate_shared<Record>(pool::FreeListAllocator<Record>{}, args...);
#include <cstddef>
#include <new>
#include <utility>

namespace pool {

template <class T>
class FreeListAllocator {
 public:
  using value_type = T;

  FreeListAllocator() noexcept = default;
  template <class U>
  FreeListAllocator(const FreeListAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (!kPooled || n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    Block*& head = Free().head;
    if (head != nullptr) return reinterpret_cast<T*>(std::exchange(head, head->next));
    return static_cast<T*>(::operator new(sizeof(Slot)));  // a block fit to become a link later
  }

  void deallocate(T* p, std::size_t n) noexcept {
    if (!kPooled || n != 1) {
      ::operator delete(p);
      return;
    }
    Block*& head = Free().head;
    head = new (static_cast<void*>(p)) Block{head};
  }

  template <class U>
  bool operator==(const FreeListAllocator<U>&) const noexcept {
    return true;
  }

 private:
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kPooled = false;
#else
  static constexpr bool kPooled = true;
#endif
  struct Block {
    Block* next;
  };
  /// Room for a T or a free-list link, whichever is larger.
  union Slot {
    alignas(T) unsigned char object[sizeof(T)];
    Block link;
  };
  struct List {
    Block* head = nullptr;
    ~List() {
      while (head != nullptr) ::operator delete(std::exchange(head, head->next));
    }
  };
  static List& Free() {
    thread_local List list;
    return list;
  }
};

}  // namespace pool
