#pragma once
// The HTTP client's registration (see platform/engine/Libraries.h): finished requests call back
// at the input step of the frame. Registers the engine first.
namespace engine::http {

struct HttpLibrary {
  static void Register();
};

}  // namespace engine::http
