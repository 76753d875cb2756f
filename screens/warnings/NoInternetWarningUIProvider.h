#pragma once
// The provider of the "no internet connection" toast.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "screens/warnings/NoInternetWarning.h"
#include "screens/warnings/WarningUIProvider.h"

namespace Core::UI::Providers {

class NoInternetWarningUIProvider : public WarningUIProvider<WarningKind::NoInternet, Core::UI::Warnings::NoInternetWarning> {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.NoInternetWarningUIProvider";

  Core::UI::Warnings::NoInternetWarning* noInternetWarningPrefab = nullptr;

  /// The provider that ran its manual awake last (none once it is gone).
  static NoInternetWarningUIProvider* Instance() { return instance.Get(); }

  void ManualAwake() override {
    instance = this;
    WarningUIProvider::ManualAwake();
  }

  template <class V>
  void Fields(V& v) {
    v("displayTimeout", displayTimeout);
    v("generalOrder", generalOrder);
    v("noInternetWarningPrefab", noInternetWarningPrefab);
  }

 protected:
  Core::UI::Warnings::NoInternetWarning* Template() const override { return noInternetWarningPrefab; }

 private:
  static inline engine::Ref<NoInternetWarningUIProvider> instance;
};

}  // namespace Core::UI::Providers
