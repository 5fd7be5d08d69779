// How the stored record becomes the running one. A value that cannot be used stops the load and is
// reported; nothing is written then, so the operator can still mend it.

#include <limits>
#include <variant>

#include "growth/promotion_rules.h"
#include "items/slots.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/game_manager.h"
#include "record/login_manager.h"

namespace hasol {
namespace {

// Target and accepted range of a row whose stored text is one whole number. Both bounds are
// inclusive; left out, they span the whole int range, so the row then has no range of its own to
// fail.
struct Integer {
  // Holds either a field that is assigned directly or a DataManager setter that is called with the
  // number. Loader picks by position, so the field must stay the first alternative.
  std::variant<int PlayerRecord::*, void (DataManager::*)(int)> into;
  /// Bounds are given for the values that index a table.
  int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
};
using Text = std::string PlayerRecord::*;
using List = bool (GameManager::*)(std::string_view);
using Other = bool (*)(DataManager&, std::string_view);

// Integer rows parse to int, while this value is parsed as Gold, hence its own function. Text that
// does not parse returns false without calling the setter, so the present amount stays.
bool LoadGold(DataManager& data, std::string_view text) {
  const std::optional<Gold> gold = Parse<Gold>(text);
  if (gold) data.SetGold(*gold);
  return gold.has_value();
}

bool LoadPlayTime(DataManager& data, std::string_view text) {
  const std::optional<float> seconds = Parse<float>(text);
  if (seconds) data.SetPlayTime(*seconds);
  return seconds.has_value();
}

struct LoadRow {
  RecordKey key;
  std::variant<Integer, Text, List, Other> form;
};

// In key order, so the level comes before the experience that is drawn against it. The block flag
// and the start mark are read by their guards instead.
constexpr LoadRow kLoadRows[] = {
    {RecordKey::PlayerState, Integer{&PlayerRecord::playerState, 1, kPromotionStates}},
    {RecordKey::PlayerLevel, Integer{&DataManager::SetPlayerLevel}},
    {RecordKey::PlayerClassLevel, Integer{&PlayerRecord::playerClassLevel, 1, kMaxTranscendence}},
    {RecordKey::PlayerExp, Integer{&DataManager::SetPlayerExp}},
    {RecordKey::Gold, &LoadGold},
    {RecordKey::Special, Integer{&DataManager::SetSpecial}},
    {RecordKey::Contri, Integer{&DataManager::SetContri}},
    {RecordKey::GoldCoin, Integer{&DataManager::SetGoldCoin}},
    {RecordKey::CurStory, Integer{&DataManager::SetCurrentStory, 1, kStoryCount}},
    {RecordKey::MaxStory, Integer{&PlayerRecord::maxStory, 1, kStoryCount}},
    {RecordKey::CurStage, Integer{&PlayerRecord::curStage}},
    {RecordKey::MaxStage, Integer{&PlayerRecord::maxStage}},
    {RecordKey::UpgradeLevel, &GameManager::SetUpgradeInfo},
    {RecordKey::SkillLevel, &GameManager::SetSkillLevelInfo},
    {RecordKey::HeroLevel, &GameManager::SetHeroLevelInfo},
    {RecordKey::HeroPiece, &GameManager::SetHeroPieceInfo},
    {RecordKey::MagicLevel, &GameManager::SetMagicLevelInfo},
    {RecordKey::MagicPiece, &GameManager::SetMagicPieceInfo},
    {RecordKey::WeaponLevel, &GameManager::SetWeaponLevelInfo},
    {RecordKey::WeaponClassLevel, &GameManager::SetWeaponClassLevelInfo},
    {RecordKey::WeaponPiece, &GameManager::SetWeaponPiece},
    {RecordKey::ArmorLevel, &GameManager::SetArmorLevel},
    {RecordKey::ArmorClassLevel, &GameManager::SetArmorClassLevel},
    {RecordKey::ArmorPiece, &GameManager::SetArmorPiece},
    {RecordKey::AccLevel, &GameManager::SetAccLevel},
    {RecordKey::AccClassLevel, &GameManager::SetAccClassLevel},
    {RecordKey::AccPiece, &GameManager::SetAccPiece},
    {RecordKey::TreasureLevel, &GameManager::SetTreasureLevel},
    {RecordKey::TreasurePiece, &GameManager::SetTreasurePiece},
    {RecordKey::QuestLevel, &GameManager::SetQuestLevel},
    {RecordKey::HeroEquip, &GameManager::SetHeroEquip},
    {RecordKey::MagicEquip, &GameManager::SetMagicEquip},
    {RecordKey::WeaponEquip, &GameManager::SetWeaponEquip},
    {RecordKey::GachaNum, Integer{&PlayerRecord::gachaNum}},
    {RecordKey::TreasureNum, Integer{&PlayerRecord::treasureGachaNum}},
    {RecordKey::PlayTime, &LoadPlayTime},
    {RecordKey::AdsNum, Integer{&PlayerRecord::viewAdsNum}},
    {RecordKey::DeadEnemy, Integer{&PlayerRecord::totalDeadEnemy}},
    {RecordKey::CastleMax, &GameManager::SetCastleMaxBreak},
    {RecordKey::CastleTicket, Integer{&PlayerRecord::castleTicket}},
    {RecordKey::PvpTicket, Integer{&PlayerRecord::pvpTicket}},
    {RecordKey::PvpSearchNum, Integer{&PlayerRecord::pvpSeachNum}},
    {RecordKey::StoryMax, Integer{&PlayerRecord::storyRewardLv}},
    {RecordKey::TutoNum, Integer{&PlayerRecord::tutoNum}},
    {RecordKey::CastleTotal, Integer{&PlayerRecord::castleMissionNum}},
    {RecordKey::PvpTotal, Integer{&PlayerRecord::pvpMissionNum}},
    {RecordKey::HeroCollectLevel, &GameManager::SetHeroCollectLevel},
    {RecordKey::NormalPackage, &GameManager::SetNormalPackage},
    {RecordKey::OncePackage, &GameManager::SetOncePackage},
    {RecordKey::MonthPackage, &GameManager::SetMonthPackage},
    {RecordKey::LastMatch, Integer{&PlayerRecord::pvpMatchIndex}},
    {RecordKey::SysDate, Integer{&PlayerRecord::sysDate}},
    {RecordKey::MissionLevel, &GameManager::SetMissionLevel},
    {RecordKey::PvpClass, Integer{&PlayerRecord::pvpClass, 1, kDuelClasses}},
    {RecordKey::PvpScore, Integer{&PlayerRecord::pvpScore}},
    {RecordKey::PvpUser, Integer{&PlayerRecord::pvpUser}},
    {RecordKey::DailyCastle, Integer{&PlayerRecord::dailyCastle}},
    {RecordKey::DailyPvp, Integer{&PlayerRecord::dailyPvp}},
    {RecordKey::CouponList, &GameManager::SetCouponList},
    {RecordKey::RewardDay, Integer{&PlayerRecord::rewardDay}},
    {RecordKey::YCoupon, Integer{&PlayerRecord::yCouponCheck}},
    {RecordKey::CafeCoupon, &GameManager::SetCafeCouponList},
    {RecordKey::LoginTime, &PlayerRecord::loginTime},
    {RecordKey::ExitTime, &PlayerRecord::exitTime},
    {RecordKey::ResetVal, Integer{&PlayerRecord::resetVal}},
    {RecordKey::EventVal, Integer{&PlayerRecord::eventVal}},
    {RecordKey::CastleNum, Integer{&PlayerRecord::curCastleNum, 1, kCastleCount}},
    {RecordKey::TutoReward, Integer{&PlayerRecord::tutoRewardNum}},
};

// Visitor that applies one row's text and returns whether it was accepted; ApplyRecord turns a
// false into the message to the player. It only refers to the managers and the text, so it must
// not outlive the visit call.
struct Loader {
  bool operator()(const Integer& form) const {
    const std::optional<int> value = Parse<int>(text);
    // Checked before anything is assigned. With CurStory, whose range starts at 1, a stored "0" is
    // below lowest, so SetCurrentStory is not called and the load stops.
    if (!value || *value < form.lowest || *value > form.highest) return false;
    if (const auto* field = std::get_if<0>(&form.into)) {
      // The first star belongs to the ->* operator; the second dereferences the pointer that
      // get_if returned, to reach the member pointer itself.
      game.dataMgr->** field = *value;
    } else {
      (game.dataMgr->*std::get<1>(form.into))(*value);
    }
    return true;
  }
  // Text is taken over as it stands, so this form cannot refuse a value.
  bool operator()(Text field) const {
    game.dataMgr->*field = text;
    return true;
  }
  bool operator()(List parse) const { return (game.gameMgr->*parse)(text); }
  bool operator()(Other load) const { return load(*game.dataMgr, text); }

  const Managers& game;
  std::string_view text;
};

// Gate for both reads: callers join it with && so that a failed reply is not applied. The error
// detail goes to the log, while the player gets a general message.
bool Arrived(const DbReply& reply, LoginManager& login) {
  if (reply.Ok()) return true;
  LogError("task is faulted : " + reply.error);
  login.ShowStatus("데이터 베이스 오류");
  return false;
}

bool Unreadable(std::string_view key, LoginManager& login) {
  LogError("the stored value of " + std::string(key) + " cannot be used");
  login.ShowStatus("저장된 기록을 읽을 수 없습니다 : " + std::string(key) +
                   "\n기록은 그대로 남아 있습니다. 운영자에게 문의하세요.");
  return false;
}

}  // namespace

// This read and the one in LoadDbInfo may finish in either order, since both end in StartIfLoaded
// and the later success starts the game.
void DbManager::LoadBaseInfo() {
  // The callback holds this, so the manager has to exist until the reply has come.
  engine.backend.Read(UserPath(), [this](const DbReply& reply) {
    identityLoaded = Arrived(reply, *game.loginMgr) && ApplyIdentity(reply.value);
    StartIfLoaded();
  });
}

void DbManager::LoadDbInfo() {
  engine.backend.Read(UserPath("user_info"), [this](const DbReply& reply) {
    // The reply's tree is kept only after ApplyRecord accepted it; its presence is the sign that
    // the record half is done.
    if (Arrived(reply, *game.loginMgr) && ApplyRecord(reply.value)) loadedRecord = reply.value;
    StartIfLoaded();
  });
}

bool DbManager::ApplyIdentity(const DbValue& user) {
  const std::string name = user.Child("username/name").Text();
  const std::optional<int> index = Parse<int>(user.Child("userIndex/index").Text());
  // Both texts are checked before either is stored, so a missing index does not leave a new name
  // behind.
  if (name.empty()) return Unreadable("username", *game.loginMgr);
  if (!index) return Unreadable("userIndex", *game.loginMgr);
  game.dataMgr->SetUserName(name);
  game.dataMgr->SetPlayerIndex(*index);
  return true;
}

// Applies the rows one at a time and stops at the first refusal. Rows before it have then already
// changed the managers, but the false result keeps this tree out of loadedRecord.
bool DbManager::ApplyRecord(const DbValue& stored) {
  for (const auto& [key, form] : kLoadRows) {
    const DbValue& value = stored.Child(NameOf(key));
    // A missing key takes its new account text; one that exists goes to its row even when its text
    // is empty.
    const std::optional<std::string> text = value.Exists() ? value.Text() : NewAccountText(key);
    // No text from either source skips the row without an error, leaving its target as it was.
    if (text && !std::visit(Loader{game, *text}, form)) {
      return Unreadable(NameOf(key), *game.loginMgr);
    }
  }
  // Waits until the loop has gone through the whole table, so that it works on the complete record
  // and not on a half loaded one.
  EmptyUnusableSlots(*game.dataMgr);
  return true;
}

void DbManager::StartIfLoaded() {
  if (!identityLoaded || !loadedRecord) return;
  writable = true;
  // The exchange hands the tree over and empties loadedRecord, so a further identity reply alone
  // cannot start the game a second time.
  game.gameMgr->SetNewGame(*std::exchange(loadedRecord, std::nullopt));
  game.gameMgr->RealStartGame();
}

}  // namespace hasol
