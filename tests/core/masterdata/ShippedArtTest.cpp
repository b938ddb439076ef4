// Every sprite the shipped sheets name (and the fixed names the code adds to them) has its SVG under assets/art/
// and its image built from it, so a new row without art fails here instead of showing a placeholder box.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Resources.h"

using namespace qv;
namespace fs = std::filesystem;

namespace {

// The manager is built once for the suite and shared by its tests, which only read sheets from it.
// bundles_ is a static member made before main, so it is ready when SetUpTestSuite hands it over.
// manager_ is a raw pointer owned by the fixture and freed after the last test.
class ShippedArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manager_ = new SpreadsheetDataManager(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles_);
  }
  static void TearDownTestSuite() {
    delete manager_;
    manager_ = nullptr;
  }

  template <class T>
  static std::vector<std::shared_ptr<const T>> Sheet(const std::string& name) {
    // T and the sheet name must belong together; the name is plain text, so the compiler cannot
    // check the pair.
    return manager_->GetBaseDataList<T>(name);
  }

  // Each path, once: its image resolves among the built art and its source drawing exists.
  static void ExpectArt(const std::string& what, const std::vector<std::string>& paths) {
    // The folder is found from the test source folder set at build time, not from the working
    // folder. A sprite path doubles as the path of its drawing: Enemies/Slime is looked for as
    // assets/art/Enemies/Slime.svg.
    static const fs::path sources = fs::path(QV_TEST_SOURCE_DIR) / ".." / "assets" / "art";
    const fs::path built = platform::Resources::BuiltRoot();
    std::set<std::string> seen;
    // An empty list would pass without checking a thing, so it counts as a failure, and a sheet
    // that yields no rows shows up here. An ASSERT leaves only this function, so the caller still
    // goes on to its next list.
    ASSERT_FALSE(paths.empty()) << what;
    for (const auto& path : paths) {
      // Rows may share a sprite, which is then looked up just once.
      if (!seen.insert(path).second) continue;
      SCOPED_TRACE(what + ": " + path);
      auto file = platform::Resources::SpritePath(path);
      // Stops this list at its first missing image, because file is dereferenced below. Later
      // paths of the same list are reached only after that image has been made.
      ASSERT_TRUE(file) << "no image for '" << path << "': draw it in tools/make_art.py and run it";
      // The comparison is on the text of the two paths, so an image that resolves outside the
      // built art folder fails even though it exists.
      EXPECT_TRUE(file->string().starts_with(built.string())) << "not a built image: " << file->string();
      EXPECT_TRUE(fs::is_regular_file(sources / (path + ".svg"))) << "the image has no source drawing";
    }
  }

  static inline platform::AssetBundles bundles_{platform::AssetBundles::DefaultServerFolder()};
  static inline SpreadsheetDataManager* manager_ = nullptr;
};

}  // namespace

TEST_F(ShippedArt, EveryEnemySubEnemyAndBossHasItsSprite) {
  std::vector<std::string> enemies, subEnemies, bosses;
  for (const auto& row : Sheet<EnemyData>(Const::EnemyDataSheet)) enemies.push_back("Enemies/" + row->templateName);
  for (const auto& row : Sheet<SubEnemyData>(Const::SubEnemyDataSheet))
    subEnemies.push_back("SubEnemies/" + row->templateName);
  for (const auto& row : Sheet<BossData>(Const::BossDataSheet)) bosses.push_back("Bosses/" + row->templateName);
  // The lists are checked one by one, so a missing enemy sprite does not hide a missing boss
  // sprite.
  ExpectArt("enemy", enemies);
  ExpectArt("sub-enemy", subEnemies);
  ExpectArt("boss", bosses);
}

TEST_F(ShippedArt, EveryBackgroundHasItsSkyGroundsAndTheSkyVariants) {
  std::vector<std::string> skies, grounds;
  // A row adds one sky and two grounds; groundName and groundFarName share a folder and are
  // checked as one list.
  for (const auto& row : Sheet<BackgroundData>(Const::BackgroundDataSheet)) {
    skies.push_back("Backgrounds/Skys/" + row->skyName);
    grounds.push_back("Backgrounds/Grounds/" + row->groundName);
    grounds.push_back("Backgrounds/Grounds/" + row->groundFarName);
  }
  // The cloud layers of the first sky, and the skies the weather and night effects key on.
  for (const char* variant : {"sky_a_b", "sky_a_c", "sky_b", "sky_c", "sky_d", "sky_e", "sky_f", "sky_g"})
    skies.push_back(std::string("Backgrounds/Skys/") + variant);
  ExpectArt("sky", skies);
  ExpectArt("ground", grounds);
}

TEST_F(ShippedArt, EveryCompanionFormCutInFigureAndHeroFormHasItsSprite) {
  std::vector<std::string> companions, figures, forms;
  for (const auto& row : Sheet<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet))
    companions.push_back("Companions/" + row->templateName);
  for (const auto& row : Sheet<CharacterData>(Const::CharacterDataSheet))
    figures.push_back("CutInCharacters/" + row->templateName);
  // The hero's looks, one per state from the default on.
  for (const char* form :
       {"MiboDefault", "MiboLaser", "MiboMachineGun", "MiboPowerUp", "MiboCritical", "MiboPointUp", "MiboCutter"})
    forms.push_back(std::string("MiboSprites/") + form);
  ExpectArt("companion", companions);
  ExpectArt("cut-in figure", figures);
  ExpectArt("hero form", forms);
}

TEST_F(ShippedArt, EveryCriticalCostumeAndAccessoryHasItsSprites) {
  std::vector<std::string> criticals, worn, pictures, icons, bullets, accessories;
  for (const auto& row : Sheet<CriticalData>(Const::CriticalDataSheet))
    criticals.push_back("CriticalBullets/" + row->spriteName);
  for (const auto& row : Sheet<CostumeData>(Const::CostumeDataSheet)) {
    // For a folder named Fox, a headgear needs Costumes/Fox/Fox_hed, Costumes/Images/Fox_hed and
    // CostumeSmallIcons/head/Fox. A body needs Costumes/Fox/jk_Overall, Costumes/Images/Fox_body
    // and CostumeSmallIcons/mibo/Fox. The worn body sprite has the same file name whatever the
    // costume, so its folder alone tells it apart.
    const std::string& folder = row->folderName;
    worn.push_back("Costumes/" + folder + "/" + (row->isHeadgear ? folder + "_hed" : std::string("jk_Overall")));
    pictures.push_back("Costumes/Images/" + folder + (row->isHeadgear ? "_hed" : "_body"));
    icons.push_back(std::string("CostumeSmallIcons/") + (row->isHeadgear ? "head/" : "mibo/") + folder);
    // A costume may name no bullet; without this condition its path would be the bare folder and
    // fail. At least one costume must name a bullet, since ExpectArt refuses an empty list.
    if (!row->bulletName.empty()) bullets.push_back("CostumeBullets/" + row->bulletName);
  }
  for (const auto& row : Sheet<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet))
    accessories.push_back("ReincarnationAccessoryIcons/" + row->iconName);
  ExpectArt("critical bullet", criticals);
  ExpectArt("worn costume", worn);
  ExpectArt("costume picture", pictures);
  ExpectArt("costume icon", icons);
  ExpectArt("costume bullet", bullets);
  ExpectArt("accessory icon", accessories);
}

// The fixed names the scenes load (listed in assets/art/STYLE.md under "Names the code uses").
TEST_F(ShippedArt, EveryShotEffectAndScreenPieceTheCodeNamesHasItsSprite) {
  // The folder is joined to the name as it stands, so it must end in a slash: "Points/" and
  // "PointEffect" give "Points/PointEffect".
  auto under = [](const std::string& folder, std::initializer_list<const char*> names) {
    std::vector<std::string> paths;
    for (const char* name : names) paths.push_back(folder + name);
    return paths;
  };
  // These names are literals and are not read from a sheet, so a name newly used by a scene is
  // checked only once it is added to a list here.
  ExpectArt("bullet", under("Bullets/", {"MiboBullet", "LaserBeam", "MachineGunBullet", "CutterBullet", "CompanionFox",
                                         "CompanionOwl", "CompanionTurtle", "CompanionBunny", "CompanionDragon"}));
  ExpectArt("effect", under("Effects/", {"HitEffect", "BossAttackHitEffect", "DeadEffect", "DeadFastEffect",
                                         "TouchEffect", "MuzzleFlash", "SpeedUpEffect", "SkillPowerUpEffect",
                                         "SkillPointUpEffect", "ReinforceEffect"}));
  ExpectArt("point", under("Points/", {"PointEffect", "PointEffectSmall", "AddPointEffect"}));
  ExpectArt("dialog", under("UI/Dialog/", {"Frame", "Header", "ListWell"}));
  ExpectArt("button",
            under("UI/Buttons/", {"ButtonYes", "ButtonNo", "ButtonBlue", "ButtonOrange", "ButtonRed", "ButtonClose"}));
  ExpectArt("gauge", under("UI/Gauges/", {"GaugeFrame", "GaugeFillHp", "GaugeFillSkill", "GaugeFillTime",
                                          "GaugeFillStage", "SkillCooldown", "SliderKnob"}));
  ExpectArt("skill icon", under("UI/SkillIcons/", {"Laser", "MachineGun", "PowerUp", "Critical", "PointUp", "Cutter"}));
  ExpectArt("item icon", under("UI/ItemIcons/", {"EarnPointNow", "SkillRecovery", "AutoTap", "DoublePoint", "Bomb"}));
  ExpectArt("currency icon", under("UI/CurrencyIcons/", {"Point", "Gem", "ReincarnationPoint"}));
  ExpectArt("tab icon", under("UI/TabIcons/", {"Hero", "Skills", "Relics", "Allies", "Outfits", "Boosts"}));
  ExpectArt("menu icon", under("UI/MenuIcons/", {"Settings", "Shop", "Missions", "Achievements", "HeroDetails",
                                                 "CostumeGacha", "RelicGuide", "Share", "NotificationBadge"}));
  ExpectArt("bonus", under("Bonus/", {"ComebackButton", "ComebackButtonPortrait", "miboBou"}));
  ExpectArt("title logo", under("Title/", {"TitleLogo_Japan", "TitleLogo_English", "TitleLogo_ChinaTw"}));
  ExpectArt("story picture", under("Story/", {"StoryPanel0", "StoryPanel1", "StoryPanel2", "StoryPanel3",
                                              "EndingPanel0", "EndingPanel1", "EndingPanel2"}));
}
