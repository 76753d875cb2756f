#pragma once
// Copies through the field lists. Instantiate copies components this way and DataAsset::Clone
// copies data assets this way: a copy is a default-constructed object of the original's own type
// whose listed fields (its Fields function, the same one content files and saves use) are
// assigned from the original, in the order Fields lists them. Nothing else travels: timers,
// routines, tweens, subscriptions, events, caches and every other piece of runtime state start as
// the type's constructor leaves them, so a copy never shares or cancels what its original holds.
//
// The rule for a new component or data asset type, and all there is to write:
//   list in Fields everything content or saves set (that is what a copy takes), keep runtime
//   state out of Fields, and write no copy constructor (components and data assets cannot be
//   copied with C++; a copy made by Instantiate or Clone goes through Fields).
// A type whose copy loses something it needs has an incomplete Fields.
//
// How each kind of field is copied:
//   - a record (a type with Fields of its own) field by field, the same way; the elements of a
//     list or map of records are built from their type's defaults first;
//   - everything else by assignment: numbers, enums, strings, lists and maps of those, kinds with
//     their own JSON form (JsonField), plain pointers (data assets, prefabs);
//   - engine::Ref<T> by assignment too; Instantiate then points each Ref into the copied tree at
//     the copy of its target;
//   - a kind that specializes FieldCopier<T> (below) the way it says: a shared record that every
//     container must own for itself, for instance; lists and maps of it element by element.
//     Without one, a std::shared_ptr is assigned, so the copy shares the object.
// Besides the fields the engine copies an object's name, a behaviour's enabled flag and, for a
// transform, its local pose (Transform::Fields).
//
// Fields must name members of the object (not temporaries), and list the same fields every time.
// A copy whose original and copy list differently is cut short with an error.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/JsonFwd.h"

namespace engine {

template <JsonRecord T>
bool CopyFields(const T& from, T& to);

/// How a field of kind T is copied when assignment is not right for it. Specialize with
///   static void Copy(const T& from, T& to);
template <class T>
struct FieldCopier {};
template <class T>
concept HasFieldCopier = requires(const T& from, T& to) { FieldCopier<T>::Copy(from, to); };

namespace detail {

/// Where one listed field of the original lies, and of which C++ type it is.
struct FieldSlot {
  const void* field;
  const void* kind;
};
template <class T>
inline constexpr char fieldKind = 0;  // its address names T

/// The slots of the copies in progress (they nest: records inside records); kept between copies.
std::vector<FieldSlot>& FieldSlots();
/// Logs that a copy of `type` met a field list other than its original's (at `field`).
void FieldListsDiffer(const char* type, std::string_view field);

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

/// Kinds copied one by one rather than assigned whole.
template <class T>
concept CopiedByParts = JsonRecord<T> || HasFieldCopier<T>;

template <class T>
void CopyField(const T& from, T& to) {
  if constexpr (HasFieldCopier<T>) {
    FieldCopier<T>::Copy(from, to);
  } else if constexpr (JsonRecord<T>) {
    CopyFields(from, to);
  } else if constexpr (IsVector<T>::value) {
    if constexpr (CopiedByParts<typename T::value_type>) {
      to.clear();
      to.resize(from.size());
      for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i]);
    } else {
      to = from;
    }
  } else if constexpr (IsStringMap<T>::value) {
    if constexpr (CopiedByParts<typename T::mapped_type>) {
      to.clear();
      for (const auto& [key, value] : from) CopyField(value, to[key]);
    } else {
      to = from;
    }
  } else {
    to = from;
  }
}

/// Visits the original: notes where each field is.
class FieldGatherer {
 public:
  explicit FieldGatherer(std::vector<FieldSlot>& slots) : slots(slots) {}
  template <class T>
  void operator()(std::string_view /*name*/, const T& field) {
    slots.push_back(FieldSlot{&field, &fieldKind<T>});
  }

 private:
  std::vector<FieldSlot>& slots;
};

/// Visits the copy: assigns each field from the original's field in the same place of the list.
class FieldAssigner {
 public:
  FieldAssigner(std::vector<FieldSlot>& slots, size_t first, size_t end, const char* type)
      : slots(slots), next(first), end(end), type(type) {}
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (failed) return;
    if (next == end || slots[next].kind != &fieldKind<T>) {
      failed = true;
      FieldListsDiffer(type, name);
      return;
    }
    const T& from = *static_cast<const T*>(slots[next++].field);
    CopyField(from, field);  // may gather and assign nested records further up the same slots
  }
  /// Every field of the original was assigned; logged when the copy listed fewer.
  bool Finish() {
    if (!failed && next != end) {
      failed = true;
      FieldListsDiffer(type, {});
    }
    return !failed;
  }

 private:
  std::vector<FieldSlot>& slots;
  size_t next;
  size_t end;
  const char* type;
  bool failed = false;
};

}  // namespace detail

/// Assigns every listed field of `to` from `from` (see the top of this file). False (with an
/// error line) when the two list their fields differently.
template <JsonRecord T>
bool CopyFields(const T& from, T& to) {
  std::vector<detail::FieldSlot>& slots = detail::FieldSlots();
  const size_t first = slots.size();
  detail::FieldGatherer gather(slots);
  const_cast<T&>(from).Fields(gather);  // Fields is shared with the readers and so not const
  const size_t end = slots.size();
  detail::FieldAssigner assign(slots, first, end, typeid(T).name());
  to.Fields(assign);
  const bool complete = assign.Finish();
  slots.resize(first);
  return complete;
}

/// Copies the listed fields when T has a field list; a type without one has nothing to copy.
template <class T>
void CopyListedFields(const T& from, T& to) {
  if constexpr (JsonRecord<T>) CopyFields(from, to);
}

}  // namespace engine
