#pragma once
// The album's replay scene "Album": the chosen story scene's background, the hero or the scene's boss standing
// still, the scene played over them, and then the album dialog again; closing it fades back to the main scene,
// after an interstitial.
//
// The background is that of the scene's stage (a stage beyond the stage sheet stands on the row it steps back to)
// or of its quest. A missing quest, stage, background or boss row is logged and the replay goes on without it.

#include <memory>
#include <optional>
#include <string>

#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/CutInRows.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

namespace qv {

class BackgroundManager;
class Mibo;

// Marks the still boss figure of a replay; it takes the figure's appearance event and does nothing with it.
class AlbumBoss : public platform::Component {
 public:
  void OnEndAppear() {}
};

class AlbumManager : public SceneSingleton<AlbumManager> {
 public:
  static constexpr float FadeSeconds = 0.5f;

  platform::Ref<BackgroundManager> backgroundManager;
  platform::Ref<platform::GameObject> player;
  platform::Ref<Mibo> mibo;
  platform::Ref<platform::Transform> enemyPivot;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The background row's id the replay stands on, or nothing (for tests and the log).
  std::optional<int> BackgroundId() const { return backgroundId_; }
  platform::GameObject* Boss() const { return boss_.Get(); }
  bool IsReturning() const { return returning_; }

  // What the replay shows for a scene: the background row's id (nothing: none found) and the boss's template
  // name (empty: the hero stands instead).
  struct Staging {
    std::optional<int> backgroundId;
    std::string bossTemplate;
  };
  static Staging StagingOf(const CutInTitleData& title);

 private:
  void Replay();
  void ShowFigure(const Staging& staging);
  void PlayCutIn();
  void OnEndCutIn();
  void ReturnToMain();

  std::shared_ptr<const CutInTitleData> title_;
  Staging staging_;
  std::optional<int> backgroundId_;
  bool waitingBackground_ = false;
  platform::Ref<platform::GameObject> boss_;
  platform::RoutineHandle routine_;
  bool returning_ = false;
};

void BuildAlbumScene(platform::Scene scene);

}  // namespace qv
