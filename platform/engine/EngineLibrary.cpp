/*
 * Connects the engine's parts to the frame loop, the world's reset and the content types, in one
 * pass that takes effect once. The hooks and reset handlers are lambdas without captures that call
 * into static state, so they hold nothing from the registration itself. The type list then tells
 * TypeRegistry which classes are components and which are assets. The settings files are read
 * last, from the content folder.
 */
#include "platform/engine/GUIUtility.h"
#include "platform/engine/EngineLibrary.h"

#include "platform/engine/Application.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Links.h"
#include "platform/engine/input/QualitySettings.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/LineRenderer.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/video/RenderTexture.h"
#include "platform/engine/video/VideoPlayer.h"

namespace engine {

void EngineLibrary::Register() {
  // Each library's Register leads here through the one below it, so this can be reached many
  // times. Without the early return the hooks would be added again, and one frame would advance
  // sounds, particles and animators more than once.
  if (!Libraries::FirstRegistration("engine")) return;

  // Frame hooks (their orders are listed in World.h).
  World::AddHook(FramePhase::Input, 0, [] { Input::ReadFrame(); });
  // Pointer events, after the input is read; a press or release is hit-tested against canvases
  // brought up to date first (ProcessFrame does it), so frames without one lay out nothing here.
  World::AddHook(FramePhase::Input, 100, [] { EventSystem::ProcessFrame(); });
  // Time is read inside the lambda, so each run gets the current step and not the value at
  // registration. Sounds take the unscaled step, whereas animators and physics take
  // Time::deltaTime().
  World::AddHook(FramePhase::Input, 200, [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime()); });
  // Hands over both steps, leaving the choice between them to ParticleSystem. Order 300 places it
  // after the sounds at 200, and the gaps between the numbers leave room for further hooks.
  World::AddHook(FramePhase::Input, 300,
                 [] { ParticleSystem::AdvanceAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
  // The canvases' one update a frame, after everything that moves UI has run.
  World::AddHook(FramePhase::LateUpdate, 0, [] { Canvas::UpdateCanvases(); });
  // Once per fixed step: the bodies move, contacts are found and their handlers called.
  World::AddHook(FramePhase::Physics, 0, [] { physics::PhysicsWorld::Step(Time::deltaTime()); });
  World::AddHook(FramePhase::Animation, 0, [] { Animator::AdvanceAll(Time::deltaTime()); });

  // The handlers from here on clear static state, which isn't tied to the life of any object. A
  // subsystem that gains such state needs a handler too, or its values carry over a reset.
  World::AddResetHandler([] { Input::Reset(); });
  World::AddResetHandler([] { EventSystem::Reset(); });
  World::AddResetHandler([] { Canvas::Reset(); });
  World::AddResetHandler([] {
    Screen::Reset();
    QualitySettings::Reset();
  });
  World::AddResetHandler([] { Links::ClearRecord(); });
  World::AddResetHandler([] { AudioSource::Reset(); });
  World::AddResetHandler([] { ParticleSystem::Reset(); });
  World::AddResetHandler([] { physics::PhysicsWorld::Reset(); });
  // Clears the active texture, so one set before the reset doesn't stay active after it.
  World::AddResetHandler([] { RenderTexture::SetActive(nullptr); });
  // The copy buffer is emptied in place, as it is a static value changed directly here and not
  // through a Reset call.
  World::AddResetHandler([] { GUIUtility::systemCopyBuffer.clear(); });

  // Content types ("$type": "Image", ...).
  TypeRegistry::RegisterComponent<RectTransform>();
  TypeRegistry::RegisterComponent<Canvas>();
  TypeRegistry::RegisterComponent<CanvasGroup>();
  TypeRegistry::RegisterComponent<Image>();
  TypeRegistry::RegisterComponent<RawImage>();
  TypeRegistry::RegisterComponent<RectMask2D>();
  TypeRegistry::RegisterComponent<Text>();
  TypeRegistry::RegisterComponent<Button>();
  TypeRegistry::RegisterComponent<Toggle>();
  TypeRegistry::RegisterComponent<ToggleGroup>();
  TypeRegistry::RegisterComponent<Slider>();
  TypeRegistry::RegisterComponent<ScrollRect>();
  TypeRegistry::RegisterComponent<HorizontalLayoutGroup>();
  TypeRegistry::RegisterComponent<VerticalLayoutGroup>();
  TypeRegistry::RegisterComponent<GridLayoutGroup>();
  TypeRegistry::RegisterComponent<ContentSizeFitter>();
  TypeRegistry::RegisterComponent<LayoutElement>();
  // Assets and components go through different calls: clips, mixers, meshes, materials, animator
  // controllers and render textures are assets, while the other types in this list are components.
  TypeRegistry::RegisterAsset<AudioClip>();
  TypeRegistry::RegisterAsset<AudioMixer>();
  TypeRegistry::RegisterComponent<AudioSource>();
  TypeRegistry::RegisterComponent<AudioListener>();
  TypeRegistry::RegisterComponent<ParticleSystem>();
  TypeRegistry::RegisterAsset<Mesh>();
  TypeRegistry::RegisterAsset<Material>();
  TypeRegistry::RegisterComponent<Camera>();
  TypeRegistry::RegisterComponent<MeshFilter>();
  TypeRegistry::RegisterComponent<MeshRenderer>();
  TypeRegistry::RegisterComponent<SkinnedMeshRenderer>();
  TypeRegistry::RegisterComponent<LineRenderer>();
  TypeRegistry::RegisterComponent<SphereCollider>();
  TypeRegistry::RegisterComponent<BoxCollider>();
  TypeRegistry::RegisterComponent<CapsuleCollider>();
  TypeRegistry::RegisterComponent<Rigidbody>();
  TypeRegistry::RegisterAsset<AnimatorController>();
  TypeRegistry::RegisterComponent<Animator>();
  TypeRegistry::RegisterAsset<RenderTexture>();
  TypeRegistry::RegisterComponent<VideoPlayer>();

  // The path is built at this moment, so the content path must be set before the first Register;
  // later calls return early and don't read the file again. A content path of "content" gives
  // content/settings/layers.json.
  LayerMask::LoadSettings(Application::contentPath() + "/settings/layers.json");
  // Gravity and the layer collision matrix, by layer name: after the layers.
  Physics::LoadSettings(Application::contentPath() + "/settings/physics.json");
}

}  // namespace engine
