#pragma once
// The labels of the animation kit in the editor's component menu and its field groups. They only
// label tools; nothing at run time depends on them.
#include <string_view>

namespace Features::SimpleAnimation {

struct SAPath {
  static constexpr std::string_view SimpleAnimation = "SimpleAnimation/";
  static constexpr std::string_view OnEnableFolder = "SimpleAnimation/OnEnable/";
  static constexpr std::string_view OnDisableFolder = "SimpleAnimation/OnDisable/";
  static constexpr std::string_view LoopFolder = "SimpleAnimation/Loop/";
  static constexpr std::string_view OnEnable_ = "SimpleAnimation/OnEnable/OnEnable_";
  static constexpr std::string_view OnDisable_ = "SimpleAnimation/OnDisable/OnDisable_";
  static constexpr std::string_view Loop_ = "SimpleAnimation/Loop/Loop_";

  static constexpr std::string_view Scale = "Scale";
  static constexpr std::string_view Rotation = "Rotation";
  static constexpr std::string_view Position = "Position";
  static constexpr std::string_view Buttons = "Buttons";
  static constexpr std::string_view Settings = "Settings";
  static constexpr std::string_view TimeSettings = "TimeSettings";
  static constexpr std::string_view CurveSettings = "CurveSettings";
};

}  // namespace Features::SimpleAnimation
