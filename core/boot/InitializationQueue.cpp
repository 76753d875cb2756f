/*
 * Turns the lists edited in the scene into run-time lists of owner interfaces, then calls them one
 * by one. ManualAwake resolves both the awake and the start lists, so it has to run before
 * ManualStart, which only walks what it finds. A bad entry costs a log line and is left out; the
 * rest keep their order.
 */
#include "core/boot/InitializationQueue.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace Core::Infrastructure {

namespace {

std::string OwnerOf(const engine::GameObject* object) { return object ? object->Path() : "?"; }

}  // namespace

template <class Interface>
void InitializationQueue::AddObjects(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                     std::vector<ManualOwner<Interface>>& into, std::string_view listName) {
  for (size_t i = 0; i < objects.size(); ++i) {
    engine::GameObject* object = objects[i].Get();
    // The queue is itself an awake and a start owner, so the component search on its own object
    // could return the queue.
    if (object != nullptr && object == gameObject()) {
      engine::Debug::LogError(fmt::format("Initialization queue {}: entry {} of {} is the queue's own object; skipped.",
                                          OwnerOf(gameObject()), i, listName));
      continue;
    }
    Interface* owner = object ? FirstOwnerOn<Interface>(*object) : nullptr;
    if (owner == nullptr) {
      engine::Debug::LogError(fmt::format("Initialization queue {}: entry {} of {} ({}) {}; skipped.",
                                          OwnerOf(gameObject()), i, listName, object ? object->Path() : "none",
                                          object ? "carries no owner component" : "is missing"));
      continue;
    }
    // The cross-cast reaches the engine object behind the interface, which lets the call loops
    // test whether the owner still exists.
    into.push_back({engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(owner)), owner});
  }
}

template <class Interface>
void InitializationQueue::AddAssets(const std::vector<engine::DataAsset*>& assets,
                                    std::vector<ManualOwner<Interface>>& into, std::string_view listName) {
  for (size_t i = 0; i < assets.size(); ++i) {
    engine::DataAsset* asset = assets[i];
    Interface* owner = asset ? dynamic_cast<Interface*>(asset) : nullptr;
    if (owner == nullptr) {
      engine::Debug::LogError(fmt::format("Initialization queue {}: entry {} of {} ({}) {}; skipped.",
                                          OwnerOf(gameObject()), i, listName, asset ? asset->name : "none",
                                          asset ? "is not an owner" : "is missing"));
      continue;
    }
    into.push_back({engine::Ref<engine::Object>(asset), owner});
  }
}

void InitializationQueue::ManualAwake() {
  if (awakening) {
    engine::Debug::LogError(fmt::format("Initialization queue {} is listed inside itself; the inner awake is skipped.",
                                        OwnerOf(gameObject())));
    return;
  }
  awakening = true;
  // Its destructor clears the flag on every way out, a thrown exception included; otherwise one
  // failed awake would block all later ones.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{awakening};
  // A queue awakened a second time (listed in two outer queues) starts its owners once.
  manualAwakeOwners.clear();
  manualStartOwners.clear();
  AddObjects(manualAwakeOwnersEditor, manualAwakeOwners, "manualAwakeOwnersEditor");
  AddAssets(manualAwakeScriptableOwnersEditor, manualAwakeOwners, "manualAwakeScriptableOwnersEditor");
  AddObjects(manualStartOwnersEditor, manualStartOwners, "manualStartOwnersEditor");
  AddAssets(manualStartScriptableOwnersEditor, manualStartOwners, "manualStartScriptableOwnersEditor");
  // An earlier owner may destroy a later one, so each reference is tested just before its call.
  // Indexing also stays valid if a call changes the list.
  for (size_t i = 0; i < manualAwakeOwners.size(); ++i) {
    if (manualAwakeOwners[i].object) manualAwakeOwners[i].owner->ManualAwake();
  }
}

void InitializationQueue::ManualStart() {
  for (size_t i = 0; i < manualStartOwners.size(); ++i) {
    if (manualStartOwners[i].object) manualStartOwners[i].owner->ManualStart();
  }
}

}  // namespace Core::Infrastructure
