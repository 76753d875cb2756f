#pragma once
// The publisher SDK's registration (see platform/engine/Libraries.h): the reset handlers of its
// static state, its content types, and its two start steps: the SDK starts before the first scene
// loads, and the app-open ad is set up after it. Registers the animation kit (and every library
// below it) first.
namespace HalvoraSpace {

struct PublisherSdkLibrary {
  static void Register();
};

}  // namespace HalvoraSpace
