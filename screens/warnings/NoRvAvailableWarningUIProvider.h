#pragma once
// The provider of the "no rewarded ad available" toast.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "screens/warnings/NoRvAvailableWarning.h"
#include "screens/warnings/WarningUIProvider.h"

namespace Core::UI::Providers {

class NoRvAvailableWarningUIProvider : public WarningUIProvider<WarningKind::NoRvAvailable, Core::UI::Warnings::NoRvAvailableWarning> {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.NoRvAvailableWarningUIProvider";

  Core::UI::Warnings::NoRvAvailableWarning* noRvAvailableWarningPrefab = nullptr;

  /// The provider that ran its manual awake last (none once it is gone).
  static NoRvAvailableWarningUIProvider* Instance() { return instance.Get(); }

  void ManualAwake() override {
    instance = this;
    WarningUIProvider::ManualAwake();
  }

  template <class V>
  void Fields(V& v) {
    v("displayTimeout", displayTimeout);
    v("generalOrder", generalOrder);
    v("noRvAvailableWarningPrefab", noRvAvailableWarningPrefab);
  }

 protected:
  Core::UI::Warnings::NoRvAvailableWarning* Template() const override { return noRvAvailableWarningPrefab; }

 private:
  static inline engine::Ref<NoRvAvailableWarningUIProvider> instance;
};

}  // namespace Core::UI::Providers
