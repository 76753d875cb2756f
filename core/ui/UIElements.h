#pragma once
// What the UI container places (a screen, panel, popup, bar or label) and the switches a screen
// may carry about what it wants switched off while it is up.
namespace engine {
class RectTransform;
}

namespace Core::UI::Providers {

class IUIElement {
 public:
  virtual ~IUIElement() = default;
  /// The element's screen-space transform.
  virtual engine::RectTransform* RectTransform() const = 0;
};

}  // namespace Core::UI::Providers

namespace Core::UI::Foundation {

/// What a screen wants switched off while it is up (set per screen in content).
struct UIConfig {
  bool disablePlayerInput = false;
  bool disableInterstitial = false;
  bool disableGameSounds = false;
  bool disableBanner = false;

  template <class V>
  void Fields(V& v) {
    v("disablePlayerInput", disablePlayerInput);
    v("disableInterstitial", disableInterstitial);
    v("disableGameSounds", disableGameSounds);
    v("disableBanner", disableBanner);
  }
};

class IConfigurableUIElement : public Providers::IUIElement {
 public:
  virtual const UIConfig& Config() const = 0;
};

}  // namespace Core::UI::Foundation
