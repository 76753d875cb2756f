#pragma once
// The three toasts (no internet, not enough currency, no rewarded ad) as the rest of the game
// sees them; the providers themselves live in screens/ and derive from these, so
// NoRvAvailableWarningUIProvider::Show() reads the same from every library:
//
//   INoRvAvailableWarningUIProvider::Show();                 // at the pointer
//   INoInternetWarningUIProvider::Show(button->transform()->position());
//   INoMoneyWarningUIProvider::HideImmediately();            // the not-enough-currency toast only
//
// A request inside the provider's time-out since its last toast is dropped. Every operation
// forwards to the provider of that kind that ran its manual awake last; with none, it logs an
// error and does nothing.
#include <string>

#include "core/ui/ProviderInstance.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/input/Input.h"

namespace Core::UI::Providers {

enum class WarningKind : int { NoInternet = 0, NoMoney = 1, NoRvAvailable = 2 };

template <WarningKind Kind>
class IWarningUIProvider {
 public:
  virtual ~IWarningUIProvider() = default;

  /// Shows the toast at a world position (on the screen-space canvas: screen pixels).
  static void Show(engine::Vector3 position) {
    if (auto* p = Require("Show")) p->InternalShow(position);
  }
  /// Shows the toast at the pointer's current screen position.
  static void Show() { Show(engine::Input::mousePosition()); }
  /// Lets the toast shrink away; nothing without a toast.
  static void Hide() {
    if (auto* p = Require("Hide")) p->InternalHide();
  }
  /// Removes the toast at once, without its shrink.
  static void HideImmediately()
    requires(Kind == WarningKind::NoMoney)
  {
    if (auto* p = Require("HideImmediately")) p->InternalHideImmediately();
  }

 protected:
  static void Publish(const engine::Object* owner, IWarningUIProvider* self) { instance.Set(owner, self); }

  virtual void InternalShow(engine::Vector3 position) = 0;
  virtual void InternalHide() = 0;
  virtual void InternalHideImmediately() {}
  /// The provider's class name, for error lines.
  static constexpr const char* Name() {
    if constexpr (Kind == WarningKind::NoInternet) return "NoInternetWarningUIProvider";
    else if constexpr (Kind == WarningKind::NoMoney) return "NoMoneyWarningUIProvider";
    else return "NoRvAvailableWarningUIProvider";
  }

 private:
  static IWarningUIProvider* Require(const char* operation) {
    IWarningUIProvider* p = instance.Get();
    if (p == nullptr)
      engine::Debug::LogError(std::string(Name()) + "." + operation +
                              ": no warning provider is set up in this scene; nothing is shown.");
    return p;
  }

  static inline ProviderInstance<IWarningUIProvider> instance;
};

using INoInternetWarningUIProvider = IWarningUIProvider<WarningKind::NoInternet>;
using INoMoneyWarningUIProvider = IWarningUIProvider<WarningKind::NoMoney>;
using INoRvAvailableWarningUIProvider = IWarningUIProvider<WarningKind::NoRvAvailable>;

}  // namespace Core::UI::Providers
