/*
 * Reads the card table and answers what a number of copies is worth: GetLevelCard turns copies
 * into a level, and GetStatCard turns that level into a stat. Both share -1 as the level of a card
 * with too few copies, so the result of one can go straight into the other.
 */
#include "config/so_card.h"

#include "config/rows.h"

namespace {

// Not the same list as for a card that is not equipped, in formulas/card_stats.cpp.
float ValueBelowFirstLevel(CardType type) {
    using enum CardType;
    constexpr std::array ONES{POWER,           ASPD, CRITDMG,      RANGE,         MSPD,           PROJECTILE_SPD,
                              AREA_DMG_RADIUS, HP,   CASH_ON_KILL, CASH_ON_LEVEL, CROWNS_ON_KILL, CROWNS_ON_LEVEL};
    return std::ranges::find(ONES, type) != ONES.end() ? 1 : 0;
}

}  // namespace

void SOCard::CardStatData::Declare(Fields& fields) {
    fields.Required("name", Name);
    fields.Required("icon", Icon);
    // Set before the optional read, so a card without a rewardIcon keeps its ordinary icon.
    IconReward = Icon;
    fields.Optional("rewardIcon", IconReward);
    fields.Required("first", StatScaleDefault);
    fields.Required("step", StatStepUpgrade);
}

// With thresholds 1, 3 and 6, four copies stop at the 6, index 2, and give level 1. No copies stop
// at index 0 and give -1; ten reach the end and give level 2.
int SOCard::GetLevelCard(int quantity) const {
    const auto unreached = std::ranges::find_if(CardRequiredUpgrade, [=](int copies) { return copies > quantity; });
    return static_cast<int>(unreached - CardRequiredUpgrade.begin()) - 1;
}

// Level -1 is valid and gives the first threshold.
int SOCard::GetQuantityNextLevel(int level) const {
    return level + 1 < std::ssize(CardRequiredUpgrade) ? CardRequiredUpgrade.at(level + 1) : -1;
}

float SOCard::GetStatCard(CardType type, int level) const {
    if (level == -1) return ValueBelowFirstLevel(type);
    const CardStatData& card = GetCard(type);
    return card.StatScaleDefault + card.StatStepUpgrade * static_cast<float>(level);
}

const SOCard::CardStatData& SOCard::GetCard(CardType type) const {
    return Rows::Get(CardStatDatas, &CardStatData::Type, type);
}

void SOCard::Declare(Fields& fields) {
    Rows::ReadAtLeastOne(fields, "copiesForLevel", CardRequiredUpgrade);
    // GetLevelCard stops at the first larger threshold, which is right only for ascending numbers.
    fields.Check(CardRequiredUpgrade.front() >= 0 && Rows::IsAscending(CardRequiredUpgrade), "copiesForLevel",
                 "ascending numbers of copies");
    CardStatDatas = Rows::ReadAll(fields, "cards", &CardStatData::Type);
    for (const CardStatData& card : CardStatDatas) CardNames.push_back(card.Name);

    std::vector<std::vector<CardType>> groups;
    fields.Required("statGroups", groups);
    for (const std::vector<CardType>& types : groups) {
        StatGroup& group = StatGroups.emplace_back();
        for (const CardType type : types) group.Items.push_back({type});
    }
}
