#include "app/Startup.h"

#include "core/ContentTypes.h"
#include "core/boot/BootContentTypes.h"
#include "gameplay/levels/LevelContentTypes.h"
#include "meta/ContentTypes.h"
#include "platform/placements/InGameAds.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/audio/AudioTypes.h"
#include "platform/engine/ui/UITypes.h"
#include "platform/ui_effects/UIEffectTypes.h"
#include "platform/http/HttpClient.h"
#include "publisher_sdk/ContentTypes.h"
#include "publisher_sdk/HalvoraAppOpenAds.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "screens/ContentTypes.h"
#include "studio/ContentTypes.h"
#include "studio/rate_popup/RatePopupController.h"
#include "studio/safe_area/SafeArea.h"
#include "ui_anim/ContentTypes.h"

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

bool LoadContent() {
  // Every library's content types, before any content is read.
  engine::RegisterUITypes();
  engine::RegisterAudioTypes();
  ui_effects::RegisterTypes();
  Features::SimpleAnimation::RegisterContentTypes();
  Core::RegisterContentTypes();
  Core::RegisterBootContentTypes();
  RegisterLevelContentTypes();
  Meta::RegisterContentTypes();
  placements::RegisterPlacementTypes();
  HalvoraSpace::RegisterContentTypes();
  Wexlor::RegisterContentTypes();
  Screens::RegisterContentTypes();
  int scenes = engine::ContentLoader::RegisterScenes();
  return scenes > 0;
}

void BeforeFirstScene() {
  HalvoraSpace::HalvoraConfig::init();
  Wexlor::Helpers::SafeArea::Refresh();
}

std::string BootSceneName() { return "Boot"; }

void AfterFirstScene() {
  HalvoraSpace::HalvoraAppOpenAds::Initialize();
  Wexlor::Features::RatePopup::RatePopupController::Initialize();
}

}  // namespace app
