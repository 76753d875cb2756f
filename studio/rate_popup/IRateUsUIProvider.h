#pragma once
// The game's five-star dialog as the rate popup package sees it: the rate-us UI provider (in
// screens/, far above this package) derives from this and publishes itself in its manual awake,
// so RateUsUIProvider::ShowPopup() reads the same from here and from the game.
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"

namespace Core {

class IRateUsUIProvider {
 public:
  virtual ~IRateUsUIProvider() = default;

  /// Places and shows the dialog (nothing while one is up). False, with an error line, when no
  /// rate-us provider is set up.
  static bool ShowPopup() {
    IRateUsUIProvider* p = instanceObject ? instance : nullptr;
    if (p == nullptr) {
      engine::Debug::LogError("RateUsUIProvider.ShowPopup: no rate-us provider is set up; the dialog is not shown.");
      return false;
    }
    p->InternalShowPopup();
    return true;
  }

 protected:
  static void Publish(const engine::Object* owner, IRateUsUIProvider* self) {
    instanceObject = const_cast<engine::Object*>(owner);
    instance = self;
  }
  virtual void InternalShowPopup() = 0;

 private:
  static inline engine::Ref<engine::Object> instanceObject;
  static inline IRateUsUIProvider* instance = nullptr;
};

}  // namespace Core
