/*
 * Fills the costume gacha dialog for both screen layouts, rotates its recommendation and carries
 * out the single draw. Start reads the save record, the sheets and the balances once; nothing
 * refreshes the counts later, because a successful draw closes the dialog. A draw button leads
 * through Gacha to CostumeGachaDraw, which works through the callbacks packed by MakeDraw. Success
 * sets hasDrawn and stores closedAction, which OnClosed runs after the window has gone. Widgets
 * come in pairs, one per layout, and both are kept filled whichever is showing.
 */
#include "growth/costumegacha/CostumeGachaDialogManager.h"

#include <algorithm>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "core/types/ConsumeType.h"
#include "currency/GameMoneyManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "growth/costumegacha/CostumeGachaClips.h"
#include "growth/costumegacha/CostumeGachaResultManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "presentation/localization/StatusText.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusFormulas.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr GameScenes kScene = GameScenes::CostumeGachaDialog;

// Kept in the current Engine instead of a global, so each engine has its own set of links.
struct LinksState {
  CostumeGachaDialogManager::Links links;
};

template <class T>
std::vector<std::shared_ptr<const T>> SheetRows(const std::string& sheet) {
  // An unreadable sheet is logged and counts as empty. For the costume sheet that means an empty
  // pool: both draw buttons disabled and no recommendation shown.
  try {
    return SpreadsheetDataManager::Instance().GetBaseDataList<T>(sheet);
  } catch (const std::exception& e) {
    Log::Error("CostumeGachaDialog: the sheet {} could not be read: {}", sheet, e.what());
    return {};
  }
}

CostumeGachaPool::Rows CostumeRows() { return SheetRows<CostumeData>(Const::CostumeDataSheet); }

std::string Word(int nameId) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(nameId) : std::string();
}

TutorialGuide* Tutorial() {
  if (!MenuManager::ExistsInstance()) return nullptr;
  return MenuManager::Instance()->tutorial.get();
}

// Also false when there is no menu or no guide, so code that has passed this test may use
// Tutorial() without a null check.
bool TutorialAt(TutorialType step) {
  TutorialGuide* guide = Tutorial();
  return guide && guide->Type() == step;
}

// Without a ticket manager the player counts as owning none, which disables the ticket button.
int OwnTickets() { return CostumeTicketManager::ExistsInstance() ? CostumeTicketManager::Instance()->OwnCount() : 0; }

void SetRarity(const Ref<Image>& image, int rarity) {
  if (!image) return;
  auto picture = CostumeGachaResultManager::RarityPicture(rarity);
  // A rarity without a picture hides the image. The recommendation's images are reused for pair
  // after pair, so the previous stars would otherwise stay.
  image->gameObject().SetActive(picture != nullptr);
  if (picture) image->SetSprite(std::move(picture));
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetSprite(const Ref<Image>& image, const CostumeGachaPool::Row& row) {
  if (image && row) image->SetSprite(CostumeManager::LoadImage(*row));
}

// The figure is worked out at row.maxLevel, so the text quotes what the costume gives when fully
// levelled, not at the player's present level.
std::string RecommendText(const CostumeData& row) {
  const auto category = static_cast<PowerUpCategory>(row.powerUpCategory);
  return Format(UiKit::UiWord(CostumeGachaDialogManager::RecomendTextFormatId), Word(row.nameId),
                PowerUpCategoryExtension::ToStatusName(category),
                GameLogic::ToStatusString(GameLogic::Costume(row, row.maxLevel), category, true));
}

}  // namespace

CostumeGachaDialogManager::Links& CostumeGachaDialogManager::links() {
  return Engine::Current().Get<LinksState>().links;
}

void CostumeGachaDialogManager::ShowDialog() { DialogScene::Show(kScene); }

void CostumeGachaDialogManager::Start() {
  if (links().setGuid)
    links().setGuid(TutorialType::CostumeGachaGachaButton, {gachaGuidArray[0].Get(), gachaGuidArray[1].Get()});
  // Moves the guide on from the button that opens this dialog. It follows setGuid, which supplies
  // the rectangles for the new step.
  if (TutorialAt(TutorialType::CostumeGachaDialogButton))
    Tutorial()->ShowGuid(TutorialType::CostumeGachaGachaButton, false);
  GameData& gameData = GameDataManager::GameData();
  const auto rows = CostumeRows();
  const auto now = CostumeGachaPool::LocalNow();
  // Serves only the chance list and the buttons' state; Gacha reads the rows and the time again
  // when it draws.
  const auto pool = CostumeGachaPool::Choosable(rows, gameData.costumeLevelDictionary, now, false);
  float total = 0;
  // Ratios are weights and need not add up to 100: rows of 1, 1 and 2 show as 25%, 25% and 50%.
  for (const auto& row : pool) total += row->ratio;
  const int gems = GameMoneyWalletManager::OwnGameMoney();
  const int tickets = OwnTickets();
  // An empty pool disables both buttons, however much the player owns.
  const bool gemsUsable = gems >= Const::CostumeGachaCost && !pool.empty();
  const bool ticketUsable = tickets >= Const::CostumeGachaTicketCost && !pool.empty();
  // The last row first, line by line in both texts.
  std::string names, percents;
  for (const auto& row : pool) {
    // Inserting at the front turns rows A, B, C into C, B, A. Names and chances are separate
    // texts, so each row must add exactly one line to both or they no longer stand side by side.
    names.insert(0, Word(row->nameId) + "\n");
    // The test on total avoids dividing 0 by 0 when every weight is zero.
    percents.insert(0, Format("{0:P2}", total > 0 ? row->ratio / total : 0.0f) + "\n");
  }
  for (std::size_t l = 0; l < 2; ++l) {
    SetText(gameMoneyTextArray[l], Format("{0}", gems));
    SetText(gameMoneyCostTextArray[l], Format("{0}", Const::CostumeGachaCost));
    SetText(costumeTicketTextArray[l], Format("{0}", tickets));
    SetText(costumeTicketCostTextArray[l], Format("{0}", Const::CostumeGachaTicketCost));
    // The button handlers hold a Ref and test it, so a click after the dialog has been destroyed
    // does nothing.
    Ref<CostumeGachaDialogManager> self(this);
    if (auto& b = gachaButtonWithGameMoneyArray[l]) {
      b->SetInteractable(gemsUsable);
      b->onClick().AddListener([self] {
        if (self) self->GachaGameMoney();
      });
    }
    if (auto& b = gachaButtonWithCostumeTicketArray[l]) {
      b->SetInteractable(ticketUsable);
      b->onClick().AddListener([self] {
        if (self) self->GachaCostumeTicket();
      });
    }
    if (auto& b = detailsButtonArray[l])
      b->onClick().AddListener([self] {
        if (self) self->OnDetails();
      });
    SetText(nameTextArray[l], names);
    SetText(percentTextArray[l], percents);
    SetText(detailsButtonTextArray[l], UiKit::UiWord(DetailsTextFormatId));
    // Must agree with the initial isShowPercent, false; otherwise the first press of the switch
    // would change nothing.
    SetActive(detailsWindowArray[l], true);
    SetActive(scrollRectArray[l], false);
  }
  // Unlike pool, this list does not take the player's costume levels into account. It feeds the
  // recommended pairs and the banner.
  const auto pool2 = CostumeGachaPool::Enabled(rows, now);
  RandomSource& random = Random::Shared();
  recomendTupleList = CostumeGachaPool::Pairs(pool2, gameData.costumeLevelDictionary, random);
  recomendIndex = CostumeGachaPool::StartIndex(recomendTupleList, random);
  // Called directly so that a pair is there at once instead of after the first updateTime. It also
  // advances recomendIndex, which from then on names the next pair, not the visible one.
  OnUpdateRecomend();
  InitializeNewRecommend(pool2);
  const int counter = gameData.costumeGachaBonusCounter;
  for (std::size_t l = 0; l < 2; ++l) {
    // The text shows the raw counter, while the gauge is capped at 1 once the counter passes the
    // goal.
    SetText(gachaBonusCountTextArray[l], Format("{0}/{1}", counter, Const::CostumeGachaBonusCount));
    if (auto& gauge = gachaBonusGaugeImageArray[l])
      gauge->SetFillAmount(std::min(static_cast<float>(counter) / Const::CostumeGachaBonusCount, 1.0f));
    SetActive(gachaBonusEffectArray[l], counter >= Const::CostumeGachaBonusCount);
  }
  RegisterBackAction();
}

void CostumeGachaDialogManager::Update() {
  // Stops the rotation during closing, so that no "Change" follows the "Hide" trigger and brings
  // the pictures back.
  if (isClosing) return;
  updateRecomendTimer += Time::deltaTime();
  if (updateRecomendTimer < updateTime) return;
  // Set to zero instead of reduced by updateTime, so one long frame causes a single change, not
  // several in a row.
  updateRecomendTimer = 0;
  // The headgear's picture moves the pair on halfway through its "Change".
  SetRecommendTrigger(CostumeGachaClips::ChangeTrigger);
}

void CostumeGachaDialogManager::Hide() {
  // Set before the parent acts, because SetRecommendTrigger passes over a layout whose headgear
  // animator is inactive.
  SetRecommendTrigger(CostumeGachaClips::HideTrigger);
  DialogManagerParent::Hide();
}

void CostumeGachaDialogManager::SetRecommendTrigger(std::string_view trigger) {
  for (std::size_t l = 0; l < 2; ++l) {
    const auto& headgear = recomendHeadgearIconAnimatorArray[l];
    // OnUpdateRecomend fills both layouts, so one running headgear animator is enough. If both
    // ran, each would raise the event and the index would move on twice per change.
    if (!headgear || !headgear->gameObject().activeInHierarchy()) continue;
    headgear->SetTrigger(trigger);
    if (const auto& partner = recomendIconAnimatorArray[l]) partner->SetTrigger(trigger);
  }
}

void CostumeGachaDialogManager::OnDestroy() {
  // Stops a clock check still under way before the parent tears the dialog down.
  StopCoroutine(timeValidateCoroutine);
  timeValidateCoroutine.reset();
  DialogManagerParent::OnDestroy();
}

void CostumeGachaDialogManager::OnUpdateRecomend() {
  const bool any = !recomendTupleList.empty();
  for (std::size_t l = 0; l < 2; ++l) SetActive(recomendObjectArray[l], any);
  if (!any) return;
  // Guards the starting index as well: anything outside the list begins at the first pair.
  if (recomendIndex < 0 || recomendIndex >= static_cast<int>(recomendTupleList.size())) recomendIndex = 0;
  const auto& pair = recomendTupleList[static_cast<std::size_t>(recomendIndex)];
  for (std::size_t l = 0; l < 2; ++l) {
    SetSprite(recomendHeadgearIconArray[l], pair.headgear);
    SetSprite(recomendIconArray[l], pair.partner);
    // RecommendText dereferences the row, so every pair in the list must hold both a headgear and
    // a partner.
    SetText(recomendHeadgearTextArray[l], RecommendText(*pair.headgear));
    SetText(recomendTextArray[l], RecommendText(*pair.partner));
    SetRarity(recomendHeadgearRarityArray[l], pair.headgear->rarity);
    SetRarity(recomendRarityArray[l], pair.partner->rarity);
    SetActive(newIconHeadgearArray[l], pair.headgearNew);
    SetActive(newIconArray[l], pair.partnerNew);
  }
  // Wraps round: with three pairs, index 2 is followed by 0; with a single pair it stays 0.
  recomendIndex = (recomendIndex + 1) % static_cast<int>(recomendTupleList.size());
}

void CostumeGachaDialogManager::InitializeNewRecommend(const CostumeGachaPool::Rows& pool2) {
  // Hidden first, so the banner can appear only through OnTimeValidated.
  for (std::size_t l = 0; l < 2; ++l) SetActive(newCostumeObjectArray[l], false);
  if (!TimeValidator::ExistsInstance()) {
    Log::Info("CostumeGachaDialog: no clock check runs, the new-costume banner stays hidden");
    return;
  }
  Ref<CostumeGachaDialogManager> self(this);
  // pool2 is captured by value, because the list in Start is gone by the time a later answer
  // arrives.
  timeValidateCoroutine = TimeValidator::Instance()->TimeValidation([self, pool2](TimeValidationResult result) {
    if (self) self->OnTimeValidated(result, pool2);
  });
}

void CostumeGachaDialogManager::OnTimeValidated(TimeValidationResult result, const CostumeGachaPool::Rows& pool2) {
  timeValidateCoroutine.reset();
  // A check that timed out is accepted like a successful one; any other result leaves the banner
  // hidden.
  if (result != TimeValidationResult::Success && result != TimeValidationResult::TimeOut) return;
  const auto banner = CostumeGachaPool::DatedBanner(SheetRows<RecommendCostumeData>(Const::RecommendCostumeDataSheet),
                                                    pool2, CostumeGachaPool::LocalNow());
  if (!banner) return;
  for (std::size_t l = 0; l < 2; ++l) {
    SetActive(newCostumeObjectArray[l], true);
    SetText(newCostumeTextArray[l], Word(banner->nameId));
    SetSprite(newHeadgearImageArray[l], banner->headgear);
    SetSprite(newCostumeImageArray[l], banner->costume);
    // The stars are those of the headgear; the costume's own rarity is not shown.
    SetRarity(newRarityArray[l], banner->headgear->rarity);
  }
}

// Flips between the explanation and the chance list, keeping exactly one of the two visible in
// each layout.
void CostumeGachaDialogManager::OnDetails() {
  isShowPercent = !isShowPercent;
  for (std::size_t l = 0; l < 2; ++l) {
    SetText(detailsButtonTextArray[l], UiKit::UiWord(isShowPercent ? PercentTextFormatId : DetailsTextFormatId));
    SetActive(detailsWindowArray[l], !isShowPercent);
    SetActive(scrollRectArray[l], isShowPercent);
  }
}

void CostumeGachaDialogManager::GachaGameMoney() {
  // hasDrawn blocks a second payment after a successful draw. A failed draw leaves it unset and
  // the dialog open, so the player can press again.
  if (isClosing || hasDrawn) return;
  if (Gacha(CostumeGachaPayment::GameMoney)) OnClose();
}

void CostumeGachaDialogManager::GachaCostumeTicket() {
  if (isClosing || hasDrawn) return;
  // Only the ticket button completes the tutorial step; a draw with gems leaves it where it is.
  if (TutorialAt(TutorialType::CostumeGachaGachaButton)) Tutorial()->ShowGuid(TutorialType::EndCostumeGacha, false);
  if (Gacha(CostumeGachaPayment::CostumeTicket)) OnClose();
}

// Packs the wallets, managers and links as callbacks. They look their targets up when called, and
// their order here has no meaning: CostumeGachaDraw::Run decides when each is used.
CostumeGachaDraw CostumeGachaDialogManager::MakeDraw() const {
  CostumeGachaDraw draw;
  draw.ownGameMoney = [] { return GameMoneyWalletManager::OwnGameMoney(); };
  draw.ownTickets = OwnTickets;
  draw.addCostume = [](const CostumeData& row) {
    if (CostumeManager::ExistsInstance()) return CostumeManager::Instance()->AddCostume(row, true);
    Log::Error("CostumeGachaDialog: no costume manager to add costume {} to", row.id);
    return false;
  };
  draw.addStatistic = [] {
    if (auto& slot = links().addStatistics) slot(StatisticsCategory::CostumeGacha);
    // Closes the menu too, even when no statistics slot is linked, so dropping this callback would
    // also leave the menu open.
    if (MenuManager::ExistsInstance()) MenuManager::Instance()->CloseMenu();
  };
  draw.subTicket = [] {
    if (CostumeTicketManager::ExistsInstance())
      CostumeTicketManager::Instance()->SubCount(Const::CostumeGachaTicketCost);
  };
  draw.saveData = [] {
    if (auto& slot = links().saveData) {
      slot();
      return;
    }
    // A failure of the plain save is logged and goes no further, so the draw in progress is not
    // broken off by it.
    try {
      GameDataManager::SaveGameData();
    } catch (const std::exception& e) {
      Log::Error("The costume gacha's draw could not be saved: {}", e.what());
    }
  };
  draw.spendGameMoney = [](int count) {
    // Exactly one of the three routes runs, so the gems are taken once: the link first, then the
    // money manager, then the wallet itself.
    if (auto& slot = links().subGameMoney) return slot(count);
    if (GameMoneyManager::ExistsInstance())
      return GameMoneyManager::Instance()->SubCount(count, ConsumeType::CostumeGacha);
    return GameMoneyWalletManager::Consume(count, ConsumeType::CostumeGacha);
  };
  draw.report = [](bool useTicket) {
    // Balance and total are read at the moment of the call, so its place within Run decides
    // whether they include this draw.
    const GameData& data = GameDataManager::GameData();
    AnalyticsManager::CostumeGacha(data, GameMoneyWalletManager::OwnGameMoney(), data.CostumeGachaTotalCount(),
                                   useTicket);
  };
  return draw;
}

bool CostumeGachaDialogManager::Gacha(CostumeGachaPayment payment) {
  const auto result = MakeDraw().Run(payment, CostumeRows(), GameDataManager::GameData(), CostumeGachaPool::LocalNow(),
                                     Random::Shared());
  if (!result) return false;
  hasDrawn = true;
  // The values are copied because the result ends with this method, while the action runs after
  // closing. A costume that is not new counts as a level-up.
  closedAction = [costume = result->costume, isLevelUp = !result->isNew, isRareOnly = result->isRareOnly] {
    CostumeGachaResultManager::ShowDialog(costume, isLevelUp, isRareOnly);
  };
  return true;
}

void CostumeGachaDialogManager::OnClosed() {
  // The action is copied so that the callback does not depend on this object. Without a draw it is
  // the empty default and no result dialog follows.
  FinishClosing(kScene, [action = closedAction] {
    action();
    // Still on the draw step means that no ticket draw was tried, so the guide goes back to the
    // button that opens this dialog.
    if (TutorialAt(TutorialType::CostumeGachaGachaButton))
      Tutorial()->ShowGuid(TutorialType::CostumeGachaDialogButton, true);
  });
}

}  // namespace qv
