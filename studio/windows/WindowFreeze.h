#pragma once
// Holds the game still (time scale 0) and silent (audio listener volume 0) while a promotion or
// invite window is up, and gives back the time scale and volume that were in force before the
// first window froze them: a paused game stays paused, a muted player stays muted. Windows share
// one hold: the values are taken when the first one freezes and given back when the last one
// lets go, whatever the order.
namespace Wexlor::HalvoraExternals {

class WindowFreeze {
 public:
  WindowFreeze() = default;
  /// A copy holds nothing.
  WindowFreeze(const WindowFreeze&) = delete;
  WindowFreeze& operator=(const WindowFreeze&) = delete;
  ~WindowFreeze() { Release(); }

  /// Freezes the game; this window now holds it (a second call changes nothing more).
  void Freeze();
  /// Lets go; the last window to let go gives back the saved time scale and volume.
  void Release();
  bool IsHolding() const { return holding; }

  /// Windows holding the freeze now.
  static int Holders() { return holders; }
  /// Forgets every hold (a world reset); nothing is given back.
  static void ResetAll();

 private:
  bool holding = false;
  static inline int holders = 0;
  static inline float savedTimeScale = 1;
  static inline float savedVolume = 1;
};

}  // namespace Wexlor::HalvoraExternals
