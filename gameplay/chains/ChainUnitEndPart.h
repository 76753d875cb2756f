#pragma once
// The tail's part: a plain part of its own type.
#include <string_view>

#include "gameplay/chains/ChainUnitPart.h"

class ChainUnitEndPart : public ChainUnitPart {
 public:
  static constexpr std::string_view TypeName = "ChainUnitEndPart";
  ChainUnitEndPart() = default;
};
