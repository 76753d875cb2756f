#pragma once
// Data assets: shared objects made in content, loaded once per process. Types that are copied at
// run time are cloned with Clone(), which copies every field.
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Object.h"

namespace engine {

class DataAsset : public Object {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset& o) : Object(o), cloner(o.cloner) {}
  ~DataAsset() override = default;

  /// An independent copy with the same field values (a new identity).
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
    if constexpr (std::is_copy_constructible_v<T>)
      cloner = [](const DataAsset& src) -> std::unique_ptr<DataAsset> {
        return std::make_unique<T>(static_cast<const T&>(src));
      };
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
  if constexpr (std::is_copy_constructible_v<T>) {
    if (typeid(asset) == typeid(T)) return std::make_unique<T>(asset);
  }
  return nullptr;
}

}  // namespace engine
