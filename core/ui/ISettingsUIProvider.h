#pragma once
// The settings button and panel as the rest of the game sees them (the provider lives in
// screens/ and derives from this): screens that need the corner free take the settings button
// away while they are up.
//
//   ISettingsUIProvider::HideOpenButton();   // when the view appears
//   ISettingsUIProvider::ShowOpenButton();   // when it goes
//
// Every operation forwards to the settings provider that ran its manual awake last; with none,
// it logs an error and does nothing.
#include <string>
#include <string_view>

#include "core/ui/ProviderInstance.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"

namespace Core::UI::Providers {

class ISettingsUIProvider {
 public:
  virtual ~ISettingsUIProvider() = default;

  /// Creates the settings button when it is not on screen.
  static void ShowOpenButton() {
    if (auto* p = Require("ShowOpenButton")) p->InternalShowOpenButton();
  }
  /// Removes the settings button at once.
  static void HideOpenButton() {
    if (auto* p = Require("HideOpenButton")) p->InternalHideOpenButton();
  }
  /// Opens the settings panel (one at a time).
  static void Show() {
    if (auto* p = Require("Show")) p->InternalShow();
  }
  /// Closes the panel with its animation.
  static void Hide() {
    if (auto* p = Require("Hide")) p->InternalHide();
  }

 protected:
  static void Publish(const engine::Object* owner, ISettingsUIProvider* self) { instance.Set(owner, self); }

  virtual void InternalShowOpenButton() = 0;
  virtual void InternalHideOpenButton() = 0;
  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;

 private:
  static ISettingsUIProvider* Require(std::string_view operation) {
    ISettingsUIProvider* p = instance.Get();
    if (p == nullptr)
      engine::Debug::LogError("SettingsUIProvider." + std::string(operation) +
                              ": no settings provider is set up in this scene; nothing is done.");
    return p;
  }

  static inline ProviderInstance<ISettingsUIProvider> instance;
};

}  // namespace Core::UI::Providers
