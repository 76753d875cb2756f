#include "app/Startup.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace app {

void Configure(const HostOptions&) {}

bool LoadContent() { return true; }

void BeforeFirstScene() {}

std::string BootSceneName() { return "Boot"; }

void AfterFirstScene() {}

void AfterFrame() {}

void Shutdown() {}

}  // namespace app
