/*
 * Keeps the reachability setting in the current Engine rather than in a global, so Current and Set
 * act on whichever engine is current at the call.
 */
#include "platform/services/Reachability.h"

#include "platform/scene/Engine.h"

namespace qv::platform {

namespace {
struct ReachabilitySetting {
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
NetworkReachability& Setting() { return Engine::Current().Get<ReachabilitySetting>().reachability; }
}  // namespace

NetworkReachability Reachability::Current() { return Setting(); }
void Reachability::Set(NetworkReachability reachability) { Setting() = reachability; }

}  // namespace qv::platform
