/*
 * Names come from fixed tables in which an item's index is its position, and descriptions come
 * from prose assets whose key is built from the item's kind and index. NameOf and DescriptionOf
 * pick the accessor for a kind, and the accessors all end in Lookup or Prose. Both check the index
 * first and answer with empty text when it is out of range.
 */
#include "items/catalogue.h"

#include <span>
#include <string>
#include <utility>

#include "items/item.h"
#include "platform/assets.h"

namespace hasol {
namespace {

// The groups follow the grades upwards. A name does not identify a hero: 유비 stands at 0, 14 and
// 42, as three separate items. Inserting a name in the middle shifts every later index, and with
// it the prose keys and the rows of the hero bonus table, so these must move together.
constexpr std::string_view kHeroNames[] = {
    // 일반
    "유비", "장비", "조운", "주창", "요화",
    // 고급
    "유봉", "이엄", "마대", "엄안", "정보", "한당", "동탁", "맹획", "축융",
    // 희귀
    "유비", "장비", "조운", "강유", "위연", "황충", "마초", "관은병", "관평", "조비", "학소",
    "황개", "원소", "공손찬",
    // 영웅
    "위연", "서황", "장합", "등애", "하후돈", "문앙", "방덕", "손권", "주태", "손상향", "여몽",
    "문추", "안량", "고순",
    // 전설
    "유비", "강유", "황충", "마초", "조조", "조인", "하후연", "허저", "손견", "태사자",
    // 신화
    "장비", "조운", "전위", "장료", "감녕", "손책", "여포"};

// Here too names recur across grades: 제갈량 is 3, 10 and 18. The strategist bonus table uses the
// same positions.
constexpr std::string_view kStrategistNames[] = {
    // 일반
    "마량", "마속", "장각",
    // 고급
    "제갈량", "정욱", "소교",
    // 희귀
    "방통", "가후", "노숙", "대교",
    // 영웅
    "제갈량", "법정", "곽가", "육항", "초선",
    // 전설
    "방통", "순욱", "육손",
    // 신화
    "제갈량", "사마의", "주유"};

constexpr std::string_view kWeaponNames[] = {
    // 일반
    "백피도", "오구", "참사검",
    // 고급
    "칠성보검", "양유기궁", "초진창",
    // 희귀
    "여포궁", "이광궁", "쌍편", "성자보검",
    // 영웅
    "대부", "청공검", "천자의 창",
    // 전설
    "자웅일대검", "의천검", "용기첨", "대궁",
    // 신화
    "청룡언월도", "장팔사모", "방천화극", "호룡담", "쌍철극", "고정도", "폭주사검", "흑룡언월도"};

constexpr std::string_view kArmorNames[] = {
    // 일반
    "철투구",
    // 고급
    "부신방패", "남만방패",
    // 희귀
    "등갑옷", "백은갑옷", "성자갑옷",
    // 영웅
    "풍신방패", "적열포", "칠흑도포", "용린갑옷",
    // 전설
    "금마투구", "화룡갑옷", "치우갑옷",
    // 신화
    "청룡도포", "패왕갑옷", "학창"};

constexpr std::string_view kAccessoryNames[] = {
    // 일반
    "과하마", "적로",
    // 고급
    "절영", "양주마",
    // 희귀
    "백은촉", "동동주",
    // 영웅
    "선봉깃발",
    // 전설
    "조황비전",
    // 신화
    "백우선", "군신장갑", "적토마"};

// Treasures are outside the kinds that NameOf handles, so GetTreasureName is the way to these
// names.
constexpr std::string_view kTreasureNames[] = {
    "태평 요술서", "쇠뇌촉",    "청낭서",     "둔갑천서", "파초선",    "육도삼략",
    "맹덕신서",    "책사의 관", "손자병법서", "사륜거",   "전국 옥새", "사자의 방패"};

std::string_view Lookup(std::span<const std::string_view> names, int index) {
  // The test for negatives is needed because cmp_less compares true values: it would find -1 less
  // than any size and let it through.
  return index >= 0 && std::cmp_less(index, names.size()) ? names[index] : std::string_view();
}

std::string_view Prose(const Assets& assets, Item item) {
  // The order must be that of KindCode. An armor with index 4 reads the key "armor/4".
  static constexpr std::array<std::string_view, kItemKinds.size()> kTables{
      "hero/", "magic/", "weapon/", "armor/", "acc/"};
  // Checked before the key is built, so the assets are asked only for indices from 0 up to the
  // kind's count.
  if (item.index < 0 || item.index >= ItemCount(item.kind)) return {};
  return assets.GetProse(std::string(kTables[KindCode(item.kind)]) + std::to_string(item.index));
}

}  // namespace

const HeroInfo& HeroInfo::GetInstance() {
  // The class has no data, so one constant serves all callers.
  static constexpr HeroInfo kInstance;
  return kInstance;
}

std::string_view HeroInfo::GetHeroName(int index) const { return Lookup(kHeroNames, index); }

std::string_view HeroInfo::GetMagicHeroName(int index) const {
  return Lookup(kStrategistNames, index);
}

std::string_view HeroInfo::GetHeroInfo(const Assets& assets, int index) const {
  return Prose(assets, {ItemKind::Hero, index});
}

std::string_view HeroInfo::GetMagicInfo(const Assets& assets, int index) const {
  return Prose(assets, {ItemKind::Strategist, index});
}

const WeaponInfo& WeaponInfo::GetInstance() {
  static constexpr WeaponInfo kInstance;
  return kInstance;
}

std::string_view WeaponInfo::GetWeaponName(int index) const { return Lookup(kWeaponNames, index); }

std::string_view WeaponInfo::GetArmorName(int index) const { return Lookup(kArmorNames, index); }

std::string_view WeaponInfo::GetAccName(int index) const { return Lookup(kAccessoryNames, index); }

std::string_view WeaponInfo::GetTreasureName(int index) const {
  return Lookup(kTreasureNames, index);
}

std::string_view WeaponInfo::GetWeaponInfo(const Assets& assets, int selector, int index) const {
  // The selector counts from 1 and the slots from 0. Checking the range before subtracting keeps
  // KindOfSlot within the equipment kinds.
  if (selector < 1 || std::cmp_greater(selector, kEquipmentKinds.size())) return {};
  return Prose(assets, {KindOfSlot(selector - 1), index});
}

std::string_view NameOf(Item item) {
  // There is no default case, so a compiler can warn when a new kind has no name table.
  switch (item.kind) {
    case ItemKind::Hero:
      return HeroInfo::GetInstance().GetHeroName(item.index);
    case ItemKind::Strategist:
      return HeroInfo::GetInstance().GetMagicHeroName(item.index);
    case ItemKind::Weapon:
      return WeaponInfo::GetInstance().GetWeaponName(item.index);
    case ItemKind::Armor:
      return WeaponInfo::GetInstance().GetArmorName(item.index);
    case ItemKind::Accessory:
      return WeaponInfo::GetInstance().GetAccName(item.index);
  }
  return {};
}

std::string_view DescriptionOf(const Assets& assets, Item item) {
  const HeroInfo& people = HeroInfo::GetInstance();
  if (item.kind == ItemKind::Hero) return people.GetHeroInfo(assets, item.index);
  if (item.kind == ItemKind::Strategist) return people.GetMagicInfo(assets, item.index);
  // Only equipment is left at this point. The slot becomes a selector by adding 1, which
  // GetWeaponInfo takes off again: an armor goes from slot 1 to selector 2 and back.
  return WeaponInfo::GetInstance().GetWeaponInfo(assets, EquipmentSlot(item.kind) + 1, item.index);
}

}  // namespace hasol
