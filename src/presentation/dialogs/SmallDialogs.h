#pragma once
// The small dialogs: the end card after the ending, the failure notice after a lost stage, the credits, the
// exit confirmation of the back key, the notice of a save that failed on both copies and the notice of save data
// that could not be read. Each is a scene built on the dialog kit with its component; ShowDialog queues it.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class EndCardDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override { RegisterBackAction(); }
  // The close control (guarded: nothing while closing).
  void OnCloseButton() { OnClose(); }

 protected:
  void OnClosed() override;
};

class FailedDialogManager : public DialogManagerParent {
 public:
  static inline const std::string CallbackTag = "FailedCallback";
  // The interstitial advertisement shown on the dialog's first frame (the ad service decides whether one shows).
  static std::function<void()>& ShowInterstitialHook();

  std::vector<std::string> voiceList;  // voice resource paths, one of them plays when the dialog opens

  static void ShowDialog(std::function<void()> callback);
  void Awake() override;
  void Start() override;
  // The close control: pops the back-key stack, which closes the dialog.
  void OnCloseButton();

 protected:
  void OnClosed() override;
};

class CreditDialogManager : public DialogManagerParent {
 public:
  // What we build on, with its licence: one line each in the dialog's list.
  struct Credit {
    const char* name;
    const char* licence;
  };
  static const std::vector<Credit>& Credits();

  static void ShowDialog();
  void Start() override { RegisterBackAction(); }
  void OnCloseButton();

 protected:
  void OnClosed() override;
};

class ApplicationExitConfirmDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override { RegisterBackAction(); }
  // "Quit": the program ends through the application's normal end (the pause that saves comes first); the dialog
  // stays as it is.
  void OnExit();
  // "Stay": closes the dialog.
  void OnHide();

 protected:
  void OnClosed() override;
};

class SaveFailedDialogManager : public DialogManagerParent {
 public:
  static inline const std::string ExceptionMainTag = "ExceptionMain";
  static inline const std::string ExceptionBackupTag = "ExceptionBackup";

  // Queues the notice with the errors of the two writes; does nothing before the scene service exists.
  static void ShowDialog(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup);
  void Start() override { RegisterBackAction(); }
  // The mail to support, whose upload carries the two errors.
  void OnOpenMailer();
  // The close control: the queue moves on; the next save tries again.
  void OnCloseButton() { OnClose(); }

 protected:
  void OnClosed() override;
};

// The notice of save data that could not be read: the player can start over (the new record may then be saved
// over the unreadable copies, which are kept aside) or leave it for now and ask support first.
class LoadFailedDialogManager : public DialogManagerParent {
 public:
  static inline const std::string StartOverTag = "LoadFailedStartOver";

  static void ShowDialog(std::function<void()> startOver);
  void Start() override { RegisterBackAction(); }
  void OnStartOver() { OnYes(); }
  void OnLater() { OnNo(); }
  void OnOpenMailer();

 protected:
  void OnClosed() override;
};

// The debug option: its button hides itself, and its panel does nothing.
class DebugOptionButton : public platform::Component {
 public:
  platform::Ref<platform::GameObject> debugButton;
  bool isEnable = true;
  void Awake() override;
};
class DebugOptionManager : public platform::Component {};

void BuildEndCardDialog(platform::Scene scene);
void BuildFailedDialog(platform::Scene scene);
void BuildCreditDialog(platform::Scene scene);
void BuildApplicationExitConfirmDialog(platform::Scene scene);
void BuildSaveFailedDialog(platform::Scene scene);
void BuildDebugOption(platform::Scene scene);

}  // namespace qv
