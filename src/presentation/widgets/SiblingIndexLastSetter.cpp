/*
 * Runs once, so siblings added or moved later can still come after it.
 */
#include "presentation/widgets/SiblingIndexLastSetter.h"

#include "platform/scene/Transform.h"

namespace qv {

void SiblingIndexLastSetter::Start() { transform().SetAsLastSibling(); }

}  // namespace qv
