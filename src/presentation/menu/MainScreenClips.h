#pragma once
// The animations of the main screen's frame: the upgrade panels ("IsOpen", "ImmediateShow"), the tab markers
// ("Enable"), the menu buttons' news marks ("HasNotification") and the telop band ("Hide", "ImmediateShow"), each with
// its clips, lengths and end events, so the flows end headless exactly as in the window.

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"

namespace qv::MainScreenClips {

inline constexpr float PanelSlideSeconds = 0.25f;
inline constexpr float MarkerSeconds = 0.1f;
inline constexpr float BandShowSeconds = 0.3f;
inline constexpr float BandHideSeconds = 0.3f;

// The end event of the landscape side panel's closing clip (MenuManager::OnClosedMenu).
inline constexpr std::string_view ClosedMenuEvent = "OnClosedMenu";
// The end event of a portrait panel's closing clip.
inline constexpr std::string_view ClosedPanelEvent = "OnClosedPanel";
// The end event of the telop band's hiding clip.
inline constexpr std::string_view HiddenEvent = "OnHidden";

// A panel that slides in from `slide` (canvas units from its place) while "IsOpen" is set and back out when it is
// cleared, calling `closedEvent` at the end of the way out; "ImmediateShow" puts it open at once.
std::shared_ptr<const platform::AnimatorController> PanelController(platform::Vector2 slide, std::string closedEvent);
// A tab's marker, shown while "Enable" is set.
std::shared_ptr<const platform::AnimatorController> TabMarkerController();
// The news mark on a menu button (the achievements' and missions'), shown while "HasNotification" is set.
inline constexpr std::string_view HasNotificationParameter = "HasNotification";
std::shared_ptr<const platform::AnimatorController> BadgeController();
// The telop band: shows when its object is activated, hides on "Hide" (then calls HiddenEvent), and settles
// shown on "ImmediateShow".
std::shared_ptr<const platform::AnimatorController> TelopBandController();

// A portrait panel whose closing clip has ended leaves the screen: its object is deactivated (while "IsOpen"
// is still cleared), so an active panel is an open one.
void DeactivateWhenClosed(platform::Animator& panel);
// The band's object is deactivated when its hiding clip ends, so the next activation shows it again.
void DeactivateWhenHidden(platform::Animator& band);

}  // namespace qv::MainScreenClips
