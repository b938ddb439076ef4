// The main scene's evolution scene (the hero's and the companions' new forms are shown by it before they take
// their place on the field) and the companions' details.
#include "battle/MainBattle.h"
#include "battle/MainScene.h"
#include "battle/companion/CompanionTemplates.h"
#include "battle/hero/Mibo.h"
#include "battle/hero/Player.h"
#include "growth/evolution/CompanionDetailsDialogManager.h"
#include "growth/evolution/EvolutionSceneManager.h"

namespace qv {

namespace MainSceneBuilder {

void BuildEvolution(MainScreen& screen) {
  if (Player* player = screen.player; player && player->mibo)
    player->mibo->showEvolution = [](const std::string& prevPath, const std::string& nextPath,
                                     std::function<void()> closed) {
      EvolutionSceneManager::ShowScene(prevPath, nextPath, std::move(closed));
    };
  PendingCalls& pending = screen.battle->pending;
  pending.showCompanionEvolution.Fill(
      [](const CompanionEvolutionData& prev, const CompanionEvolutionData& next, std::function<void()> ended) {
        // The scene copies the forms' pictures from their templates.
        CompanionTemplates::Register(prev.templateName);
        CompanionTemplates::Register(next.templateName);
        EvolutionSceneManager::ShowScene(prev, next, std::move(ended));
      });
  pending.showCompanionDetails.Fill([](const CompanionData& companion, const CompanionEvolutionData& form, int level) {
    CompanionTemplates::Register(form.templateName);
    CompanionDetailsDialogManager::ShowDialog(companion, form, level);
  });
}

}  // namespace MainSceneBuilder

}  // namespace qv
