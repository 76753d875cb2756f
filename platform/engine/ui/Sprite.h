#pragma once
// Pictures for images: a sprite or a texture is known by its name (its path in the content);
// there is no pixel data on a headless run. In content files both are written as plain strings.
#include <string>
#include <utility>

#include "platform/engine/JsonFwd.h"

namespace engine {

struct Sprite {
  std::string name;

  Sprite() = default;
  explicit Sprite(std::string name) : name(std::move(name)) {}
  /// True when a picture is set.
  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct Texture {
  std::string name;

  Texture() = default;
  explicit Texture(std::string name) : name(std::move(name)) {}
  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const Texture&, const Texture&) = default;
};

template <>
struct JsonField<Sprite> {
  static void Write(JsonWriter& w, const Sprite& value);
  static bool Read(const JsonValue& j, Sprite& value, JsonReader& r);
};

template <>
struct JsonField<Texture> {
  static void Write(JsonWriter& w, const Texture& value);
  static bool Read(const JsonValue& j, Texture& value, JsonReader& r);
};

}  // namespace engine
