#pragma once
// Whether the device can reach the network. A setting of the run: reachable over the local network unless set
// otherwise (the headless run and tests switch it off to play the device off-line).

namespace qv::platform {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

namespace Reachability {
NetworkReachability Current();
void Set(NetworkReachability reachability);
inline bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
}  // namespace Reachability

}  // namespace qv::platform
