#include "app/Startup.h"

#include "screens/ScreensLibrary.h"
#include "platform/bridge/FakeJava.h"
#include "platform/http/HttpClient.h"
#include "publisher_sdk/HalvoraConfig.h"

namespace app {

bool Configure(const HostOptions& options) {
  // Nothing in a run reads the calls the fake Java side records (the events file has every
  // event), so a long run keeps only the latest few and its memory stays flat.
  engine::bridge::FakeJava::SetMaxRecordedCalls(16);
  if (!options.eventsFile.empty() && !engine::bridge::FakeJava::SetEventsFile(options.eventsFile)) return false;
  if (!options.configServer.empty()) HalvoraSpace::HalvoraConfig::SetServerAddressOverride(options.configServer);
  // Simulated time runs far ahead of the wall clock: let each frame wait for the requests in
  // flight so that an answer arrives in the frame after its request, as on a device. A server
  // that does not answer within the bound holds one frame, once, and the run goes on.
  if (!options.realtime) engine::http::HttpClient::SetWaitForResults(true, MaxFrameWaitSeconds);
  return true;
}

void RegisterLibraries() { Screens::ScreensLibrary::Register(); }

}  // namespace app
