/*
 * Hooks the SDK into the engine once the animation kit is registered. The work sits in small
 * lambdas passed to the engine: some clear static state on a world reset, two others start the
 * SDK's parts on either side of the first scene.
 */
#include "publisher_sdk/PublisherSdkLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/Startup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "publisher_sdk/HalvoraAds.h"
#include "publisher_sdk/HalvoraAppOpenAds.h"
#include "publisher_sdk/HalvoraAttribution.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "publisher_sdk/HalvoraLocalizationText.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraOfflineManager.h"
#include "ui_anim/UIAnimLibrary.h"

namespace HalvoraSpace {

void PublisherSdkLibrary::Register() {
  Features::SimpleAnimation::UIAnimLibrary::Register();
  // The guard keeps a second call from adding the handlers and steps twice; the animation kit's
  // Register above it is still reached on each call.
  if (!engine::Libraries::FirstRegistration("publisher_sdk")) return;

  engine::World::AddResetHandler([] { HalvoraManager::ResetState(); });
  engine::World::AddResetHandler([] { HalvoraAds::ResetState(); });
  engine::World::AddResetHandler([] { HalvoraAppOpenAds::ResetState(); });
  engine::World::AddResetHandler([] { HalvoraAttribution::ResetState(); });
  engine::World::AddResetHandler([] { HalvoraOfflineManager::ResetState(); });

  engine::TypeRegistry::RegisterComponent<HalvoraLocalizationText>();

  engine::Startup::AddStep(engine::StartStep::BeforeFirstScene, 0, [] { HalvoraConfig::init(); });
  engine::Startup::AddStep(engine::StartStep::AfterFirstScene, 0, [] { HalvoraAppOpenAds::Initialize(); });
}

}  // namespace HalvoraSpace
