#include "app/Host.h"

namespace app {
int RunHost(const std::vector<std::string>&) { return 0; }
}
