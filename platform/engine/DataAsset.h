#pragma once
// Data assets: shared objects made in content, loaded once per process. Types that are copied at
// run time are cloned with Clone(): a fresh object of the asset's own type with its name and the
// fields its Fields function lists, nothing else (FieldCopy.h). Data assets are never copied
// with C++.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/FieldCopy.h"
#include "platform/engine/Object.h"

namespace engine {

class DataAsset : public Object {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset&) = delete;  // copies go through the field list (Clone)
  DataAsset& operator=(const DataAsset&) = delete;
  ~DataAsset() override = default;

  /// An independent copy with the same listed fields (a new identity).
  virtual std::unique_ptr<DataAsset> Clone() const { return cloner ? cloner(*this) : nullptr; }

  /// Makes an asset of type T whose Clone copies it as a T.
  template <class T>
  static std::unique_ptr<T> Create(std::string name = {}) {
    auto a = std::make_unique<T>();
    a->name = std::move(name);
    a->template EnableClone<T>();
    return a;
  }
  template <class T>
  void EnableClone() {
    cloner = &CopyAs<T>;
  }
  /// A fresh T with the name and listed fields of `original` (a T).
  template <class T>
  static std::unique_ptr<DataAsset> CopyAs(const DataAsset& original) {
    auto copy = Create<T>(original.name);
    CopyListedFields(static_cast<const T&>(original), *copy);
    return copy;
  }

 private:
  using Cloner = std::unique_ptr<DataAsset> (*)(const DataAsset&);
  Cloner cloner = nullptr;
};

/// The typed copy ("Copy<T>"): a new object of the asset's own type with the same fields, or
/// nullptr when that type cannot be copied (the caller reports it). An asset of a type derived
/// from T is never copied as a plain T.
template <class T>
std::unique_ptr<T> CloneAsset(const T& asset) {
  auto c = asset.Clone();
  if (auto* t = dynamic_cast<T*>(c.get())) {
    c.release();
    return std::unique_ptr<T>(t);
  }
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    if (typeid(asset) == typeid(T)) {
      std::unique_ptr<DataAsset> copy = DataAsset::CopyAs<T>(asset);
      return std::unique_ptr<T>(static_cast<T*>(copy.release()));
    }
  }
  return nullptr;
}

}  // namespace engine
