#pragma once
// The meta game's content types: currencies, the inventory and its catalogue, merge, talents,
// total power, shop and offers, and the reward handlers of the studio packages.

namespace Meta {

/// Registers every meta data asset and component type (called by the host before content loads).
void RegisterContentTypes();

}  // namespace Meta
