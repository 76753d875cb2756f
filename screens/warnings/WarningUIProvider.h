#pragma once
// What the three toast providers share. Show(position): a request is dropped unless the game
// time now is greater than the time of the last toast shown plus displayTimeout (a dropped
// request stamps nothing); otherwise the toast is made and registered in the layer
// `generalOrder` when none exists, the time is stamped and the toast shown at the position (a
// toast still on screen is shown again: see WarningView). Hide: the toast shrinks away and is
// then unregistered and destroyed; nothing without a toast.
//
// The stamp starts at 0 at every manual awake of the provider (each scene that lists it): since
// game time counts from the start of the application, requests are dropped only in the first
// displayTimeout seconds of the application or within displayTimeout of the last toast since
// that awake.
#include <string>

#include "core/boot/ManualOwners.h"
#include "core/ui/IWarningUIProvider.h"
#include "core/ui/UIContainer.h"
#include "core/ui/UIProviderBase.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace Core::UI::Providers {

template <WarningKind Kind, class View>
class WarningUIProvider : public UIProviderBase,
                          public Core::Infrastructure::IManualAwakeOwner,
                          public IWarningUIProvider<Kind> {
 public:
  float displayTimeout = 2;
  int generalOrder = 10;

  int GeneralOrder() const { return generalOrder; }
  /// The time-out since the last toast has passed.
  bool IsCanBeShown() const { return engine::Time::time() > lastDisplayTime + displayTimeout; }
  /// Game time of the last toast shown since the manual awake (0 before any).
  float LastDisplayTime() const { return lastDisplayTime; }
  /// The live toast (none while there is none).
  View* Spawned() const { return spawned.Get(); }

  /// Publishes the provider and clears the time of the last toast.
  void ManualAwake() override {
    lastDisplayTime = 0.0f;
    this->Publish(this, this);
  }

 protected:
  /// The toast's template.
  virtual View* Template() const = 0;

  void InternalShow(engine::Vector3 position) override {
    if (!IsCanBeShown()) return;
    View* view = spawned.Get();
    if (view == nullptr) {
      View* prefab = Template();
      if (prefab == nullptr) {
        engine::Debug::LogError(std::string(this->Name()) + " " + this->name + ": no toast template is set.");
        return;
      }
      view = engine::Instantiate(prefab);
      spawned = engine::Ref<View>(view);
      ::Infrastructure::UI::UIContainer::RegisterUI(generalOrder, view);
    }
    lastDisplayTime = engine::Time::time();
    view->Show(position);
  }

  void InternalHide() override {
    View* view = spawned.Get();
    if (view == nullptr) return;
    engine::Ref<View> hiding = view;
    view->Hide([this, hiding] { Release(hiding.Get()); });
  }

  /// Unregisters and destroys the toast.
  void Release(View* view) {
    if (view == nullptr) return;
    ::Infrastructure::UI::UIContainer::UnregisterUI(view);
    engine::Destroy(view->gameObject());
    if (spawned.Get() == nullptr) spawned.Reset();
  }

  engine::Ref<View> spawned;

 private:
  float lastDisplayTime{};
};

}  // namespace Core::UI::Providers
