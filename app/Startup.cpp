#include "app/Startup.h"

#include "gameplay/GameplayLibrary.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Debug.h"
#include "platform/http/HttpClient.h"
#include "publisher_sdk/HalvoraConfig.h"

namespace app {

void Configure(const HostOptions& options) {
  if (!options.configServer.empty()) HalvoraSpace::HalvoraConfig::SetServerAddressOverride(options.configServer);
  if (!options.eventsFile.empty() && !engine::bridge::FakeJava::SetEventsFile(options.eventsFile))
    engine::Debug::LogError("The events file " + options.eventsFile + " could not be opened; events are not recorded.");
  // Simulated time runs far ahead of the wall clock: let each frame wait for the requests in
  // flight so that an answer arrives in the frame after its request, as on a device.
  if (!options.realtime) engine::http::HttpClient::SetWaitForResults(true);
}

void RegisterLibraries() { GameplayLibrary::Register(); }

}  // namespace app
