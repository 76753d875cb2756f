#pragma once
#include <string>
#include <vector>

namespace app {
int RunHost(const std::vector<std::string>& args);
}
