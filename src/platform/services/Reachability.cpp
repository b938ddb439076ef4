#include "platform/services/Reachability.h"

namespace qv::platform {

namespace {
NetworkReachability& Setting() {
  static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  return reachability;
}
}  // namespace

NetworkReachability Reachability::Current() { return Setting(); }
void Reachability::Set(NetworkReachability reachability) { Setting() = reachability; }

}  // namespace qv::platform
