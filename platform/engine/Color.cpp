/*
 * Formats colours as text with three decimals per channel; the stream operator goes through
 * ToString, so both give the same text.
 */
#include "platform/engine/Color.h"

#include <ostream>

#include "platform/engine/NumberFormat.h"

namespace engine {

std::string Color::ToString() const {
  return "RGBA(" + ToStringF(r, 3) + ", " + ToStringF(g, 3) + ", " + ToStringF(b, 3) + ", " +
         ToStringF(a, 3) + ")";
}

std::ostream& operator<<(std::ostream& out, const Color& value) { return out << value.ToString(); }

}  // namespace engine
