#pragma once
// A scene's ordered set-up: the manual awake of every listed scene object and data asset, and
// later the manual start of every listed one. Within each phase scene objects come before data
// assets, each group in list order; every awake comes before any start.
#include <string>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Core::Infrastructure {

/// An owner found in a list, with the object that carries it (so a destroyed one is skipped).
template <class Interface>
struct ManualOwner {
  engine::Ref<engine::Object> object;
  Interface* owner = nullptr;
};

class InitializationQueue : public engine::Behaviour, public IManualAwakeOwner, public IManualStartOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Infrastructure.InitializationQueue";

  /// Scene objects whose owner component takes part in manual awake.
  std::vector<engine::Ref<engine::GameObject>> manualAwakeOwnersEditor;
  /// Scene objects whose owner component takes part in manual start.
  std::vector<engine::Ref<engine::GameObject>> manualStartOwnersEditor;
  /// Data assets that take part in manual awake.
  std::vector<engine::DataAsset*> manualAwakeScriptableOwnersEditor;
  /// Data assets that take part in manual start.
  std::vector<engine::DataAsset*> manualStartScriptableOwnersEditor;

  /// Built by ManualAwake.
  std::vector<ManualOwner<IManualAwakeOwner>> manualAwakeOwners;
  std::vector<ManualOwner<IManualStartOwner>> manualStartOwners;

  /// Builds both run-time lists and calls every manual awake owner. An entry that is missing,
  /// carries no owner or is the queue's own object is logged and skipped.
  void ManualAwake() override;
  /// Calls every manual start owner of the list ManualAwake built.
  void ManualStart() override;

  template <class V>
  void Fields(V& v) {
    v("manualAwakeOwnersEditor", manualAwakeOwnersEditor);
    v("manualStartOwnersEditor", manualStartOwnersEditor);
    v("manualAwakeScriptableOwnersEditor", manualAwakeScriptableOwnersEditor);
    v("manualStartScriptableOwnersEditor", manualStartScriptableOwnersEditor);
  }

 private:
  template <class Interface>
  void AddObjects(const std::vector<engine::Ref<engine::GameObject>>& objects,
                  std::vector<ManualOwner<Interface>>& into, std::string_view listName);
  template <class Interface>
  void AddAssets(const std::vector<engine::DataAsset*>& assets, std::vector<ManualOwner<Interface>>& into,
                 std::string_view listName);

  bool awakening = false;  // inside ManualAwake: a queue listed inside itself is not re-entered
};

/// The first component of `object` that implements the interface, or nullptr.
template <class Interface>
Interface* FirstOwnerOn(const engine::GameObject& object) {
  for (const auto& c : object.AllComponents()) {
    if (c->IsDestroyed()) continue;
    if (auto* owner = dynamic_cast<Interface*>(c.get())) return owner;
  }
  return nullptr;
}

}  // namespace Core::Infrastructure
