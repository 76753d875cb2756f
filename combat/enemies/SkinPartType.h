#pragma once
// The body parts a skin can change. The numbers are part of editor data.

namespace Core::Characters::Skins {

enum class SkinPartType : int {
  None = 0,
  Head = 1,
  Body = 2,
  Hands = 3,
  Legs = 4,
  Shoulders = 5,
  Boots = 6,
};

}  // namespace Core::Characters::Skins
