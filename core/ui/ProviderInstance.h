#pragma once
// The provider a low interface forwards to: the data asset (or scene object) that published
// itself last. It reads none once that object is destroyed, so a forward never reaches a
// provider that is gone.
#include "platform/engine/Object.h"

namespace Core::UI::Providers {

template <class Interface>
class ProviderInstance {
 public:
  /// `owner` is the object that carries `provider` (usually the same object).
  void Set(const engine::Object* owner, Interface* provider) {
    object = const_cast<engine::Object*>(owner);
    instance = provider;
  }
  void Clear() {
    object.Reset();
    instance = nullptr;
  }
  /// The provider, or nullptr when none was published or its object is gone.
  Interface* Get() const { return object ? instance : nullptr; }

 private:
  engine::Ref<engine::Object> object;
  Interface* instance = nullptr;
};

}  // namespace Core::UI::Providers
