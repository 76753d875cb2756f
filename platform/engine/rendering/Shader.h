#pragma once
// Shader property names as ids, for property blocks (the engine's string hash of the name).
#include <string_view>

#include "platform/engine/StringHash.h"

namespace engine {

class Shader {
 public:
  static constexpr int PropertyToID(std::string_view name) { return StringHash(name); }
};

}  // namespace engine
