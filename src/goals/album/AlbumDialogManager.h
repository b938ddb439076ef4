#pragma once
// The album dialog: the story scenes of the main game or of the quests in two tabs (the tabs only once a quest is
// cleared), each titled, or "？？？？" while not reached; the main tab begins with the opening story and, late in
// the game, ends with the ending. Choosing a scene fades out and replays it in the album scene, which opens this
// dialog again when the scene has ended, on the same tab and at the same scroll position.

#include <array>
#include <functional>
#include <vector>

#include "core/masterdata/CutInRows.h"
#include "goals/album/AlbumNode.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiScrollRect.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class AlbumDialogManager : public DialogManagerParent {
 public:
  static constexpr int OpeningTitleTextId = 48001;
  static constexpr int EndingTitleTextId = 48002;
  static constexpr const char* AlbumDialogCallbackTag = "AlbumDialogCallback";
  static constexpr const char* AlbumDialogScrollTag = "AlbumDialogScroll";
  static constexpr const char* AlbumDialogTabTag = "AlbumDialogTab";
  static constexpr float FadeSeconds = 0.5f;

  // An entry under a layout's content.
  std::function<AlbumNode*(platform::RectTransform& content, int layout)> albumNodeTemplate;
  std::array<platform::Ref<platform::RectTransform>, 2> contentArray;
  std::array<platform::Ref<platform::ScrollRect>, 2> scrollRectArray;
  std::vector<platform::Ref<platform::GameObject>> tabObjectArray;
  bool isQuest = false;

  // Queued from the main game (the settings): closing it clears the kept tab and position.
  static void ShowDialog();
  // Opened at once over the album scene, outside the queue; `callback` runs when it has closed.
  static void ShowDialogFromAlbum(std::function<void()> callback);

  void Start() override;
  void Update() override;
  void Hide() override;

  void OnShowMain();
  void OnShowQuest();
  void CreateScroll();
  void InstantiateNode(const CutInTitleData& titleData, bool isCleared);

  // The entries: a scene of the sheet, the opening story, the ending.
  void OnChoose(const CutInTitleData& titleData);
  void OnChooseOpening();
  void OnChooseEnding();

  int EntryCount() const { return entryCount_; }

 protected:
  void OnClosed() override;

 private:
  // Marks the dialog closing and, after the fade-out, runs `next` (ignored once closing).
  void Leave(std::function<void()> next);
  void AddEntry(const std::function<void(AlbumNode&)>& initialize);

  bool firstFrame_ = true;
  int entryCount_ = 0;
  platform::RoutineHandle closedHandle_;
};

void BuildAlbumDialog(platform::Scene scene);

}  // namespace qv
