#pragma once
// Assigns every field a record lists (its Fields function) from another record of the same type,
// in place and without allocating beyond what the fields' own assignments need. Used to make a
// reused attribute copy equal to its model again.
#include <array>
#include <cstddef>
#include <string_view>

namespace Core::Weapons::Projectiles {

namespace detail {
inline constexpr std::size_t kMaxListedFields = 32;

struct FieldAddresses {
  std::array<const void*, kMaxListedFields> at{};
  std::size_t count = 0;
  template <class F>
  void operator()(std::string_view, const F& field) {
    if (count < at.size()) at[count] = &field;
    ++count;
  }
};

struct FieldAssigner {
  const FieldAddresses& from;
  std::size_t index = 0;
  template <class F>
  void operator()(std::string_view, F& field) {
    if (index < from.at.size() && index < from.count) field = *static_cast<const F*>(from.at[index]);
    ++index;
  }
};
}  // namespace detail

/// to's listed fields = from's, in list order. The same type lists the same fields in the same
/// order, so the addresses gathered from `from` match `to`'s fields one by one.
template <class T>
void AssignListedFields(T& to, const T& from) {
  detail::FieldAddresses addresses;
  const_cast<T&>(from).Fields(addresses);
  detail::FieldAssigner assigner{addresses};
  to.Fields(assigner);
}

}  // namespace Core::Weapons::Projectiles
