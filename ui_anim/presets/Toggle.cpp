/*
 * Gives the switch its tint and its JSON form, which is written as an object but read from a
 * boolean too.
 */
#include "ui_anim/presets/Toggle.h"

namespace Features::SimpleAnimation {

engine::Color Toggle::GetColor() const {
  return IsEnable() ? engine::Color(0.4198113f, 1, 0.4198113f, 1) : engine::Color(1, 0.4198113f, 0.4198113f, 1);
}

}  // namespace Features::SimpleAnimation

namespace engine {

using Features::SimpleAnimation::Toggle;

void JsonField<Toggle>::Write(JsonWriter& w, const Toggle& value) {
  w.BeginObject();
  // Fields is a non-const member, so a const value needs the cast.
  const_cast<Toggle&>(value).Fields(w);
  w.EndObject();
}

bool JsonField<Toggle>::Read(const JsonValue& j, Toggle& value, JsonReader& r) {
  if (j.is_boolean()) {
    value.SetIsEnable(j.get<bool>());
    return true;
  }
  // Null ends here too, and value keeps its old state.
  if (!j.is_object()) {
    r.WrongType(j, "true, false or an object");
    return false;
  }
  r.OverlayRecord(j, value);
  return true;
}

}  // namespace engine
