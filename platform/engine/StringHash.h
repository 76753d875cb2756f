#pragma once
// The engine's one string hash: 32-bit FNV-1a over the UTF-8 bytes, as a signed int. Animator
// state and parameter names (Animator::StringToHash) and material property names
// (Shader::PropertyToID) use it, so a hash computed by game code matches the one the engine
// reports. Stable across runs and machines; "" hashes to -2128831035 (0x811C9DC5).
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int32_t StringHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

}  // namespace engine
