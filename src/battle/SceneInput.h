#pragma once
// The scene's UI input: the persistent event system, switched off and on by the boss battle, the ending's fade and
// the bomb offer. The event system outlives the scene, so a new main scene switches it on at its start.

namespace qv::SceneInput {

void SetEnabled(bool enabled);

}  // namespace qv::SceneInput
