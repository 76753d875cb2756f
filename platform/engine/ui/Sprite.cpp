/*
 * Writes a sprite or texture to JSON as its bare name and reads it back through the string reader,
 * whose success or failure is passed on to the caller.
 */
#include "platform/engine/ui/Sprite.h"

#include "platform/engine/Json.h"

namespace engine {

void JsonField<Sprite>::Write(JsonWriter& w, const Sprite& value) { w.String(value.name); }
bool JsonField<Sprite>::Read(const JsonValue& j, Sprite& value, JsonReader& r) {
  return JsonField<std::string>::Read(j, value.name, r);
}

void JsonField<Texture>::Write(JsonWriter& w, const Texture& value) { w.String(value.name); }
bool JsonField<Texture>::Read(const JsonValue& j, Texture& value, JsonReader& r) {
  return JsonField<std::string>::Read(j, value.name, r);
}

}  // namespace engine
