#pragma once
// Text dumps of UI trees for tests, the autoplay log and debugging: one line per object,
// indented by depth, with its screen rectangle and its UI components' state. Inactive objects
// are shown as such, without their children.
//
//   Canvas (0,0 1080x1920) [Canvas order=0]
//     Play (440,100 200x80) [Image sprite="ui/play" color=(1,1,1,1)] [Button]
#include <string>

namespace engine {

class GameObject;

class UIDump {
 public:
  static std::string Tree(const GameObject* root);
  /// Every canvas that draws on its own, bottom first.
  static std::string Canvases();
};

}  // namespace engine
