#pragma once
// Text helpers of the promotion and invite windows.
#include <string>
#include <string_view>

namespace Wexlor::HalvoraExternals {

/// `format` with every "{0}" replaced by `value`; any other brace is kept as written, so a
/// format from content can never fail.
std::string FillFormat(std::string_view format, std::string_view value);

/// The part before the first ":", trimmed of blanks at both ends, with every run of white
/// space replaced by `joiner` ("Space Cats: Arena" gives "Space_Cats" with "_").
std::string ShortTitle(std::string_view text, std::string_view joiner);

}  // namespace Wexlor::HalvoraExternals
