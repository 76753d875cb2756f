#pragma once
// Library registration. Every library that has frame hooks, reset handlers, content types or
// start-up steps adds them from one function, `<Name>Library::Register()`, and nowhere else: no
// static initialisers (the linker drops unreferenced ones from static libraries) and no
// registration on first use. Each Register first calls the Register of the library below it
// (the next lower library that has one), so calling the top library's Register registers the
// whole game; the host calls exactly that one function, and every test executable calls its own
// library's (tests/support/TestEnvironment.cpp), so tests start the world the way the host does.
//
//   void TweenLibrary::Register() {
//     engine::http::HttpLibrary::Register();   // the library below first
//     if (!engine::Libraries::FirstRegistration("tween")) return;
//     engine::World::AddHook(engine::FramePhase::Tweens, 0, [] { ... });
//     engine::World::AddResetHandler([] { ... });
//   }
//
// Registration happens once per process: a second call does nothing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Libraries {
 public:
  /// True the first time a library asks (it registers now); false afterwards.
  static bool FirstRegistration(std::string_view library);
  static bool IsRegistered(std::string_view library);
  /// The libraries registered so far, lowest first.
  static const std::vector<std::string>& Registered();
};

}  // namespace engine
