#pragma once
// The tap hint: a "tap" picture over the frozen game. Show() and Hide(callback) show and hide the
// content with its animation (the template's animations run on real time, since the game is
// frozen while the hint is up); the callback runs at the end of the hide.
#include <functional>
#include <string_view>

#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::TaskSystem {

class UITapMoveTutorial : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.UITapMoveTutorial";

  engine::Ref<engine::CanvasGroup> content;

  void Show();
  void Hide(std::function<void()> callback);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void SetConfig(const Core::UI::Foundation::UIConfig& value) { config = value; }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("Config", config);
  }

 private:
  Core::UI::Foundation::UIConfig config;
};

}  // namespace Core::TaskSystem
