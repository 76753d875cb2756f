#pragma once
// A display of one currency amount: an icon and a text. Its users set the icon from the
// currency's display data and the text from a format of their own.
#include <string>
#include <string_view>

#include "meta/currencies/ConsumableType.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

class ResourceView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ResourceView";

  ConsumableType resourceType = ConsumableType::None;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> infoText;

  ConsumableType Type() const { return resourceType; }
  /// Nothing when the image is missing or destroyed.
  void SetIcon(const engine::Sprite& sprite);
  /// Nothing when the text is missing or destroyed.
  void SetText(const std::string& text);

  template <class V>
  void Fields(V& v) {
    v("resourceType", resourceType);
    v("icon", icon);
    v("infoText", infoText);
  }
};
