#pragma once
// Small helpers for building and checking request addresses.
#include <string>
#include <string_view>

namespace engine::http {

/// Percent-encodes a query or path value: every byte except the unreserved characters
/// (letters, digits, '-', '.', '_', '~') becomes %XX with upper-case hex digits.
std::string PercentEncode(std::string_view value);

/// True for an https address with a host, or an http address whose host is a loopback address
/// (127.0.0.0/8, [::1] or localhost). Addresses are parsed the way the HTTP client parses them.
bool IsHttpsOrLoopback(std::string_view url);

}  // namespace engine::http
