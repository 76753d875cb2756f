#pragma once
// The provider of the "not enough currency" toast, which can also be removed at once
// (HideImmediately: the toast is deactivated, unregistered and destroyed without its shrink).
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "screens/warnings/NoMoneyWarning.h"
#include "screens/warnings/WarningUIProvider.h"

namespace Core::UI::Providers {

class NoMoneyWarningUIProvider : public WarningUIProvider<WarningKind::NoMoney, Core::UI::Warnings::NoMoneyWarning> {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.NoMoneyWarningUIProvider";

  Core::UI::Warnings::NoMoneyWarning* noMoneyWarningPrefab = nullptr;

  /// The provider that ran its manual awake last (none once it is gone).
  static NoMoneyWarningUIProvider* Instance() { return instance.Get(); }

  void ManualAwake() override {
    instance = this;
    WarningUIProvider::ManualAwake();
  }

  template <class V>
  void Fields(V& v) {
    v("displayTimeout", displayTimeout);
    v("generalOrder", generalOrder);
    v("noMoneyWarningPrefab", noMoneyWarningPrefab);
  }

 protected:
  Core::UI::Warnings::NoMoneyWarning* Template() const override { return noMoneyWarningPrefab; }

  void InternalHideImmediately() override {
    Core::UI::Warnings::NoMoneyWarning* toast = spawned.Get();
    if (toast == nullptr) return;
    toast->HideImmediately();
    Release(toast);
  }

 private:
  static inline engine::Ref<NoMoneyWarningUIProvider> instance;
};

}  // namespace Core::UI::Providers
