#pragma once
// A screen object the bot watches for by name, as a player watches for a screen to come up.
// `Get()` returns the object while it is active in the hierarchy, else nullptr. The object found
// is held (a weak reference) and checked each call without a search. A search by name (active
// objects only) runs at most once every `retryFrames` frames while nothing is held, and once every
// `heldRetryFrames` while the held object is alive but hidden (in case another object of that
// name took its place). Frames are counted, so runs with the same seed search on the same frames.
// The bot thus notices a screen a few frames after it opens, and play costs few tree walks.
//
// The lookups alive at a time search together: the first one due in a frame walks the scenes
// once for every lookup due in that frame (GameObject::FindEach), and the others take what that
// walk found. Searches fall on frames that are multiples of the wait, so the schedules line up
// and the bot's dozen watched screens cost one walk every few frames instead of a walk each.
// A lookup of a UI object searches only when the UI changed since its last search
// (GameObject::UiChanges): in the steady frames of a stage nothing on the UI opens or closes, and
// the bot walks nothing.
#include <cstdint>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace app {

class AutoplayLookup {
 public:
  /// What is watched for: a UI object (a screen, a pop-up, the joystick), or any object.
  enum class Kind { Ui, Any };
  explicit AutoplayLookup(std::string_view name, int retryFrames = 10, int heldRetryFrames = 60, Kind kind = Kind::Any);
  ~AutoplayLookup();
  /// A copy watches for the same name from scratch (nothing held, a search on its next call).
  AutoplayLookup(const AutoplayLookup& other);
  AutoplayLookup& operator=(const AutoplayLookup& other);

  engine::GameObject* Get();
  /// Forgets the object held and searches on the next call.
  void Reset();

 private:
  /// Whether this lookup must search in `frame` (nothing active held, and its wait is over).
  bool Due(int frame) const;
  /// Takes the result of a search made in `frame`.
  void Take(engine::GameObject* found, int frame);
  static void SearchDue(int frame);

  std::string_view name_;
  int retryFrames_;
  int heldRetryFrames_;
  engine::Ref<engine::GameObject> held_;
  int nextSearchFrame_ = 0;
  Kind kind_;
  std::uint64_t searchedUi_ = 0;  // GameObject::UiChanges() at the last search
  int searchedFrame_ = -1;        // the frame of the last search (-1: none yet)
  bool searchedFound_ = false;    // whether the last search found an object (then held_)
};

}  // namespace app
