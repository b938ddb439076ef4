#pragma once
// The shared dialog kit that dialog scenes are built from: a modal backdrop that swallows touches, a framed
// window with a title, a body text, an optional scrollable list area and its buttons, built once per screen
// layout (landscape at index 0, portrait at index 1), and the one animator controller every dialog window plays.
//
// The controller's states, all on unscaled time so dialogs open and close while the game is paused under them:
//   "Show"  the opening, played when the window appears           (kShowSeconds: fade in, grow to full size)
//   "Idle"  open and still
//   "Wait"  trigger "Wait": the window settles again after a rotation (kWaitSeconds)
//   "Hide"  trigger "Hide": the closing (kHideSeconds: fade out, shrink); its end fires the event "OnClosed"
//
// A new dialog is a short builder that calls DialogKit::Build with its texts and buttons, plus its component
// (derived from DialogManagerParent) that hooks the buttons up.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

class DialogManagerParent;

namespace DialogKit {

inline constexpr float kShowSeconds = 0.25f;
inline constexpr float kWaitSeconds = 0.15f;
inline constexpr float kHideSeconds = 0.2f;
inline constexpr float kClosedScale = 0.9f;  // the window's size at the start of "Show" and the end of "Hide"
inline constexpr float kBackdropAlpha = 0.6f;
inline constexpr int kDialogSortingOrder = 100;  // over every screen's own canvases
// The layout indices (landscape 0, portrait 1) are the UI kit's.
using UiKit::kLandscape;
using UiKit::kPortrait;

// The kit's palette, from the UI kit's: ink on the bright header and buttons.
inline constexpr platform::Color kFrameColor{0.99f, 0.97f, 0.92f};
inline constexpr platform::Color kFrameEdgeColor{0.35f, 0.27f, 0.45f};
inline constexpr platform::Color kHeaderColor = UiKit::kOrange;  // the art's orange
inline constexpr platform::Color kTitleColor = UiKit::kInk;
inline constexpr platform::Color kBodyColor = UiKit::kInk;
inline constexpr platform::Color kYesColor{0.36f, 0.79f, 0.54f};  // the art's green
inline constexpr platform::Color kNoColor{0.66f, 0.69f, 0.77f};   // the art's grey
inline constexpr platform::Color kCloseColor = UiKit::kCoral;     // the art's red
inline constexpr platform::Color kButtonTextColor = UiKit::kInk;

// Destructive: a yes that throws something away (the downloaded data, the progress), drawn in the leaving red.
enum class ButtonRole { Yes, No, Close, Destructive, Other };

struct ButtonDesign {
  std::string name = {};   // the object's name ("YesButton", "NoButton", "CloseButton", ...)
  std::string label = {};  // the caption
  ButtonRole role = ButtonRole::Other;
};

struct DialogDesign {
  std::string name = {};  // the dialog's name, used for its objects
  std::string title = {};
  std::string body = {};
  bool withList = false;                   // a scrollable list area under the body (in its place without one)
  std::vector<ButtonDesign> buttons = {};  // laid out left to right along the bottom
  bool withCloseCross = false;             // a small close button in the top-right corner ("CloseButton")
  platform::Vector2 landscapeSize{760, 480};
  platform::Vector2 portraitSize{580, 640};
};

// One layout's window: what the dialog's component fills and hooks up.
struct DialogWindow {
  platform::GameObject* root = nullptr;  // the layout root: its canvas, backdrop and window
  platform::Canvas* canvas = nullptr;
  platform::Animator* animator = nullptr;  // on the window
  platform::RectTransform* window = nullptr;
  platform::Text* title = nullptr;
  platform::Text* body = nullptr;
  platform::RectTransform* listContent = nullptr;  // null without a list area
  std::vector<platform::Button*> buttons;          // in the order of the design, then the close cross
  platform::Button* Find(const std::string& name) const;
};

struct DialogView {
  std::array<DialogWindow, 2> windows;  // [kLandscape], [kPortrait]
  // The animators of both windows, in layout order (the dialog's dialogAnimatorArray).
  std::vector<platform::Animator*> Animators() const;
};

// The controller shared by every dialog window.
std::shared_ptr<const platform::AnimatorController> Controller();

// Builds both layouts under the scene being built; only the layout of the current screen is active.
DialogView Build(const DialogDesign& design);

// Shows the layout that fits the screen now (landscape index 0, portrait index 1) and hides the other.
void ShowLayoutForScreen(const DialogView& view);
int LayoutIndexForScreen();

// Hands the view's windows to the dialog's component (its dialogAnimatorArray and "OnClosed" events) and makes the
// scene follow the screen: at every orientation change the fitting layout shows and the dialog is told.
void Attach(const DialogView& view, DialogManagerParent& dialog);

// A UI word in the language in force (empty without the language service).
using UiKit::UiWord;

// Gives an image the kit's art for a button of that role (the sliced button sprites; their flat colour when the
// art is missing), so a dialog's own buttons look like the kit's.
void StyleButton(platform::Image& image, ButtonRole role);

// A button of the role's art under `parent` with its caption (the child "Text", filling it); the caller places it.
platform::Button* CaptionButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                                ButtonRole role, int textSize, platform::Color textColor = kButtonTextColor);

// A caption text on a rect, centred (used for the kit's own texts and by dialogs for extra labels).
platform::Text* AddText(platform::Transform& parent, const std::string& name, const std::string& text, int size,
                        platform::Color color);

}  // namespace DialogKit

}  // namespace qv
