#pragma once
// What the headless player does besides playing, at moments drawn from its seed (its own
// generator, never the game's):
//  - settings: on some visits to the menu, before Play, it opens the settings panel with the
//    settings button, flips the audio toggle and the vibration toggle and closes the panel, each
//    a click by path through the event system ("Autoplay: opened the settings panel.",
//    "Autoplay: toggled audio.", "Autoplay: toggled vibration.", "Autoplay: closed the settings
//    panel."). The first visit to the menu after the first level and then about one visit in
//    three do it; no more than MaxMenusWithout visits pass without it.
//  - background: every BackgroundEveryMin to BackgroundEveryMax frames it sends the app to the
//    background (focus lost, then paused) and, BackgroundFramesMin to BackgroundFramesMax frames
//    later, back (unpaused, then focus back), through the engine's application pause and focus
//    messages, as the window host does when the window loses and regains focus ("Autoplay: sent
//    the app to the background.", "Autoplay: brought the app back to the foreground.").
// Times are frames of the host's loop.
namespace app {

class AutoplaySession {
 public:
  static constexpr int MaxMenusWithout = 4;
  static constexpr int BackgroundEveryMin = 1500;
  static constexpr int BackgroundEveryMax = 6000;
  static constexpr int BackgroundFramesMin = 5;
  static constexpr int BackgroundFramesMax = 60;

  static void Install(unsigned seed);
  static void Uninstall();

  /// A menu has appeared: draws whether this visit opens the settings.
  static void OnMenuShown();
  /// One step per frame while the menu waits for Play; true while the settings errand is under
  /// way (Play waits).
  static bool Step();

  /// Counts since Install.
  static int SettingsVisits();
  static int Backgrounds();
};

}  // namespace app
