/*
 * Answers connectivity questions straight from the internetReachability callback, and runs a poll
 * on the shared routine runner that turns changes into events. The poll compares each fresh
 * reading with the static isConnected, which IsConnected itself does not read.
 */
#include "core/services/InternetConnection.h"

#include "core/services/CoroutineRunner.h"

namespace Infrastructure::Services {

bool InternetConnection::IsConnected() {
  return internetReachability && internetReachability() != NetworkReachability::NotReachable;
}

NetworkStatus InternetConnection::GetNetworkStatus() const {
  return IsConnected() ? NetworkStatus::Connected : NetworkStatus::NoInternet;
}

bool InternetConnection::TryConnectToNetwork() const { return IsConnected(); }

void InternetConnection::OnServiceCreated() {
  OnStatusChanged(GetNetworkStatus());
  networkCheckRoutine = Core::Infrastructure::CoroutineRunner::StartRoutine(NetworkCheck());
}

void InternetConnection::OnServiceDestroyed() {
  Core::Infrastructure::CoroutineRunner::StopRoutine(networkCheckRoutine);
  networkCheckRoutine = {};
}

engine::Routine InternetConnection::NetworkCheck() {
  while (true) {
    const bool reachable = TryConnectToNetwork();
    // Only a flip is announced. isConnected starts false, so a first reachable reading raises both
    // events even though OnServiceCreated has already announced the status; equal readings after
    // it stay silent.
    if (reachable && !isConnected) {
      isConnected = true;
      OnConnected();
      OnStatusChanged(GetNetworkStatus());
    } else if (!reachable && isConnected) {
      isConnected = false;
      OnStatusChanged(GetNetworkStatus());
    }
    co_await engine::WaitForSeconds(checkDelay);
  }
}

}  // namespace Infrastructure::Services
