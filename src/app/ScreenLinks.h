#pragma once
// The screens' reach into the rooms above them: the title's download dialogs and asset service, the support mail's
// wallet and cloud store, the boot decision's notifications and the settings' web pages. Each screen declares its
// slots; this fills them with the services' own (GameSceneRegistry::RegisterAll does, with the scenes).

namespace qv {

void ConnectScreens();

}  // namespace qv
