/*
 * Turns a notice into what its toast shows: TextOf searches a constant table for the Korean text,
 * and ColorOf works out the colour from the notice's number. The two are independent, so a new
 * notice needs a row in the table, while its colour follows from where its number falls.
 */
#include "record/notices.h"

#include <utility>

namespace hasol {
namespace {

// Each row names its notice, so the order of rows is free and the gap between 35 and 101 needs no
// filler. If a notice had two rows, the first would win.
constexpr std::pair<Notice, std::string_view> kTexts[] = {
    {Notice::NotEnoughGold, "금화가 부족합니다"},
    {Notice::NotEnoughSpecial, "인수가 부족합니다"},
    {Notice::NotEnoughContri, "공적이 부족합니다"},
    {Notice::BossNotDefeated, "대장 처치 실패.."},
    {Notice::NotEnoughHeroPieces, "장수 조각이 부족합니다"},
    {Notice::HighestClass, "최대 승급입니다"},
    {Notice::AdvertLimit, "일일 광고 횟수 초과"},
    {Notice::LevelTooLow, "레벨이 부족합니다"},
    {Notice::NotEnoughTreasurePieces, "보물 조각이 부족합니다"},
    {Notice::FinishEarlierStories, "이전 스토리를 모두 완료하십시오"},
    {Notice::FinishBossBattle, "대장과의 전투를 완료하세요"},
    {Notice::NotEnoughTickets, "입장권이 부족합니다."},
    {Notice::FinishCastleBattle, "관문 돌파를 완료하세요"},
    {Notice::MergeGradesDiffer, "합성할 조각 등급이 동일해야 합니다"},
    {Notice::FinishEarlierStages, "이전 스테이지를 모두 완료해야 합니다"},
    {Notice::NeedsLevel10, "하솔 레벨 10 이상 구매 가능"},
    {Notice::NeedsLevel50, "하솔 레벨 50 이상 구매 가능"},
    {Notice::NeedsLevel80, "하솔 레벨 80 이상 구매 가능"},
    {Notice::NeedsLevel100, "하솔 레벨 100 이상 구매 가능"},
    {Notice::NotEnoughGoldCoins, "금전이 부족합니다"},
    {Notice::NeedsFourPieces, "최소 4개의 조각이 필요합니다"},
    {Notice::GradeCannotMerge, "합성할 수 없는 등급입니다"},
    {Notice::FinishDuel, "일기토를 완료하세요"},
    {Notice::FollowTheGuide, "가이드 퀘스트를 더 진행하세요"},
    {Notice::SamePersonPlaced, "같은 장수 배치 불가"},
    {Notice::CouponUsed, "이미 사용된 쿠폰입니다"},
    {Notice::CouponWrong, "잘못된 쿠폰 코드입니다"},
    {Notice::TreasureAtMaximum, "30 레벨이 최대입니다."},
    {Notice::AllTreasuresAtMaximum, "모든 보물이 최대입니다."},
    {Notice::NeedsLevel150, "하솔 레벨 150 이상 구매 가능"},
    {Notice::NeedsLevel200, "하솔 레벨 200 이상 구매 가능"},
    {Notice::NeedsLevel225, "하솔 레벨 225 이상 구매 가능"},
    {Notice::LowestCastle, "제일 낮은 관문입니다."},
    {Notice::FollowTheStory, "스토리를 더 진행하세요."},
    {Notice::LastCastle, "마지막 관문입니다."},
    {Notice::NicknameEmpty, "닉네임을 입력하세요"},
    {Notice::NicknameTaken, "이미 사용 중인 닉네임입니다"},
    {Notice::NicknameInvalid,
     "닉네임에 , [ ] < > : 와 보이지 않는 문자,\n앞뒤 공백, 겹친 공백은 쓸 수 없습니다"},
    {Notice::LinkNotSet, "연결할 주소가 설정되지 않았습니다"},
    {Notice::LinkNotOpened, "브라우저를 열 수 없습니다"},
    {Notice::CouponTooShort, "쿠폰 코드는 3자 이상입니다"},
    {Notice::ChatTooFast, "잠시 후 다시 입력해 주세요."},
    {Notice::NicknameTooLong, "닉네임은 12자까지 쓸 수 있습니다"},
    {Notice::NicknameMarks,
     "닉네임에는 한글에 붙인 부호나\n한 글자에 겹쳐 쌓은 부호를 쓸 수 없습니다"},
    {Notice::NicknameScripts,
     "닉네임에 함께 쓸 수 없는 문자가 섞여 있습니다\n(영문 사이의 키릴·그리스 문자, 두 가지 숫자 "
     "등)"},
    {Notice::NicknameLookalike, "이미 있는 닉네임과 똑같아 보입니다"},
    {Notice::NicknameReserved, "운영자의 것으로 보일 수 있는 닉네임입니다"},
};

}  // namespace

std::string_view TextOf(Notice notice) {
  for (const auto& [candidate, text] : kTexts) {
    if (candidate == notice) return text;
  }
  // Reached for a number without a row, such as 36 to 100. The view has a null data pointer, so
  // test it for empty before handing it to code that expects a C string.
  return {};
}

Color ColorOf(Notice notice) {
  if (notice == Notice::BossNotDefeated) return kRed;
  // Scoped enumerators compare by their numbers: NotEnoughContri, 3, is below BossNotDefeated, 4,
  // and gets the first colour; NotEnoughHeroPieces, 5, and NicknameEmpty, 101, get the second.
  return notice < Notice::BossNotDefeated ? Rgb(0xCCAFB2) : Rgb(0xF6E19C);
}

}  // namespace hasol
