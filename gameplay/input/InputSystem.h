#pragma once
// The player's control scheme and its steering input, a service. The scheme is set per level
// (SetInputType): linear levels steer by horizontal swipes; radial levels by the on-screen
// joystick when the remote "ControlsData" record says useJoystickInput, else by the touch
// position. GetInput() (read by the steering behaviours every frame) gives, by scheme: the
// joystick's "Horizontal" and "Vertical" axes, the pointer's screen position in pixels (touched or
// not), the horizontal swipe, or (0, 0) with no scheme. ShowControls and HideControls show and
// hide the joystick screen with the scheme.
#include <memory>
#include <string_view>

#include "combat/actors/IInputSystem.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "gameplay/input/HorizontalInput.h"
#include "gameplay/input/LevelType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class InputSystem : public engine::DataAsset,
                    public Infrastructure::Services::IService,
                    public IRemoteDataHandler,
                    public IInputSystem {
 public:
  static constexpr std::string_view TypeName = "InputSystem";

  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool useJoystickInput = false;
    template <class V>
    void Fields(V& v) {
      v("useJoystickInput", useJoystickInput);
    }
  };

  bool isOverwriteDataFromRemote = false;
  RemoteData remoteData;

  /// The record in force (published at service creation), or null before.
  static inline const RemoteData* Remote = nullptr;
  static inline std::unique_ptr<HorizontalInput> horizontalInput;
  static inline engine::Vector3 previousMousePosition;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  static void SetInputType(LevelType levelType);
  /// The steering input of the scheme in force.
  static engine::Vector2 GetInput();
  /// The pointer's movement in pixels since the previous call while it is held; (0, 0) otherwise.
  static engine::Vector2 GetAxis();
  static void ShowControls();
  static void HideControls();
  static void ShowJoystick();
  static void HideJoystick();
  /// Forgets the published state (a new world).
  static void Forget();

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }
};
