#pragma once
// The light part of the JSON layer, for headers: the JSON value type by name, the writer and
// reader by name, and the field-kind template, without the JSON library itself. A header that
// lists fields, or declares how a kind of field of its own reads and writes (a JsonField
// specialisation whose bodies live in a .cpp), includes this; code that writes or overlays JSON
// includes Json.h (see there for the rules).
#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Parsed JSON; objects keep their members in text order.
using JsonValue = nlohmann::ordered_json;

class JsonWriter;
class JsonReader;
class ContentContext;

/// The field kinds: specialise for a new kind (see Json.h).
template <class T>
struct JsonField;

/// A record: a type that lists its fields with `template <class V> void Fields(V& v)`.
template <class T>
concept JsonRecord = requires(T& t, JsonWriter& w) { t.Fields(w); };

}  // namespace engine
