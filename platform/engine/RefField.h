#pragma once
// Fields that refer to other objects, as content files write them: an engine::Ref<T> (any
// reference) or a plain pointer T* (data assets and prefabs only, which live for the whole
// process). See ContentLoader.h for the forms ({"$asset": ...}, {"$ref": ...}, null).
//
// A component or data asset header that lists such a field includes this light header: it needs
// neither the JSON library nor the content loader.
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

namespace engine {

/// What a reference target becomes in a field of type T: the object itself, its first
/// component of type T (for a GameObject), or the owner (for a GameObject field).
template <class T>
T* ContentCast(Object* o) {
  if (o == nullptr) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    if (auto* g = dynamic_cast<GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
  } else {
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent<T>();
    return nullptr;
  }
}

namespace detail {
/// Reads a reference value: null (out = nullptr), {"$asset": ...} or, when allowed, {"$ref": ...}.
bool ReadContentReference(const JsonValue& j, JsonReader& r, bool allowSceneRef, Object*& out);
void WriteContentReference(JsonWriter& w, const Object* target);
void WrongReferenceTarget(const JsonValue& j, JsonReader& r, std::string_view typeName);
}  // namespace detail

template <class T>
struct JsonField<Ref<T>> {
  static void Write(JsonWriter& w, const Ref<T>& ref) { detail::WriteContentReference(w, ref.Get()); }
  static bool Read(const JsonValue& j, Ref<T>& ref, JsonReader& r) {
    Object* target = nullptr;
    if (!detail::ReadContentReference(j, r, true, target)) return false;
    T* typed = ContentCast<T>(target);
    if (target != nullptr && typed == nullptr) {
      detail::WrongReferenceTarget(j, r, TypeNameOf<T>());
      return false;
    }
    ref = typed;
    return true;
  }
};

template <class T>
  requires std::is_polymorphic_v<T>
struct JsonField<T*> {
  using U = std::remove_cv_t<T>;
  static void Write(JsonWriter& w, const T* p) {
    detail::WriteContentReference(w, dynamic_cast<const Object*>(p));
  }
  static bool Read(const JsonValue& j, T*& p, JsonReader& r) {
    Object* target = nullptr;
    if (!detail::ReadContentReference(j, r, false, target)) return false;
    U* typed = ContentCast<U>(target);
    if (target != nullptr && typed == nullptr) {
      detail::WrongReferenceTarget(j, r, TypeNameOf<U>());
      return false;
    }
    p = typed;
    return true;
  }
};

}  // namespace engine
