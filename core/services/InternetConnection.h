#pragma once
// Whether the device has a network, read fresh on every ask, and a poll that announces changes.
#include <functional>

#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Infrastructure::Services {

enum class NetworkStatus : int { Connected = 1, NoInternet = 2 };

/// What the device reports about its network.
enum class NetworkReachability : int {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class InternetConnection : public engine::DataAsset, public IService {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.InternetConnection";

  /// The poll interval, in seconds of game time.
  float checkDelay = 3;
  engine::RoutineHandle networkCheckRoutine;

  /// The connectivity last seen by the poll.
  static inline bool isConnected = false;
  static inline engine::Event<> OnConnected;
  static inline engine::Event<NetworkStatus> OnStatusChanged;

  /// The device's reachability (a desktop reports its local network; tests replace it).
  static inline std::function<NetworkReachability()> internetReachability = [] {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  };

  /// True when the device reports any reachability; read fresh, not from the poll.
  static bool IsConnected();
  NetworkStatus GetNetworkStatus() const;

  /// Announces the current status, then starts the poll.
  void OnServiceCreated() override;
  /// Stops the poll.
  void OnServiceDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("checkDelay", checkDelay);
  }

 private:
  bool TryConnectToNetwork() const;
  engine::Routine NetworkCheck();
};

}  // namespace Infrastructure::Services
