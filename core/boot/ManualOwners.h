#pragma once
// The owner interfaces of the initialization queue: what it calls instead of the engine's
// unordered creation, first-frame and per-frame callbacks. They are declared with the lowest
// library whose components take part in the queue (see studio/boot/ManualOwners.h).
#include "studio/boot/ManualOwners.h"
