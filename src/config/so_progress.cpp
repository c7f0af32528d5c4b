/*
 * Reads the reward track and finds its chests by chapter and level or by the feature they unlock.
 * Each chest is checked against the chapters, which must be loaded before it. Once all chests are
 * read, their order and the features they grant are checked as a whole.
 */
#include "config/so_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/rows.h"
#include "config/so_stage_data.h"

void RewardProgressItem::Declare(Fields& fields) {
    fields.Required("type", type);
    if (type == RewardProgress::Gem) {
        Rows::ReadPositive(fields, "gems", value);
        // The title is built from the amount first, so that an authored title can replace it; 50
        // gems give "50 gems". A feature has no such default and must be given a title.
        title = fmt::format("{} gems", FloorToInt(value));
        fields.Optional("title", title);
    } else {
        fields.Required("title", title);
    }
}

void ProgressRewardData::Declare(Fields& fields) {
    const auto& stages = SOContainer::GetSO<SOStageData>()->StageDatas;
    Rows::ReadPositive(fields, "chapter", chapter);
    // Keeps the index below in range: a chapter is at least 1 and at most the number of chapters,
    // so chapter - 1 is valid.
    fields.Check(chapter <= std::ssize(stages), "chapter", "a chapter of chapters.yaml");
    Rows::ReadPositive(fields, "level", level);
    fields.Check(level <= std::ssize(stages[chapter - 1].levelDatas), "level", "a level of that chapter");
    Rows::ReadAtLeastOne(fields, "rewards", rewards);
}

const ProgressRewardData* SOProgress::GetData(int chapter, int level) const {
    for (const ProgressRewardData& chest : ProgressRewardDatas) {
        if (chest.chapter == chapter && chest.level == level) return &chest;
    }
    return nullptr;
}

// Looks ahead only, leaving out the given level: total 3, level 10 and step 5 ask for levels 15,
// 20 and 25. A level without a chest keeps its place as a null, so the result has one entry for
// each step.
std::vector<const ProgressRewardData*> SOProgress::GetAroundData(int total, int chapter, int level, int step) const {
    std::vector<const ProgressRewardData*> chests;
    for (int k = 1; k <= total; ++k) chests.push_back(GetData(chapter, level + step * k));
    return chests;
}

Sprite SOProgress::GetLogo(RewardProgress type) const {
    return Rows::Get(RewardLogos, &RewardProgressItemLogo::type, type).logo;
}

const ProgressRewardData* SOProgress::FindUnlock(RewardProgress feature) const {
    const auto unlocks = [feature](const ProgressRewardData& chest) {
        return std::ranges::any_of(chest.rewards,
                                   [feature](const RewardProgressItem& reward) { return reward.type == feature; });
    };
    const auto chest = std::ranges::find_if(ProgressRewardDatas, unlocks);
    return chest == ProgressRewardDatas.end() ? nullptr : &*chest;
}

void SOProgress::Declare(Fields& fields) {
    RewardLogos = Rows::ReadAll(fields, "logos", &RewardProgressItemLogo::type, &RewardProgressItemLogo::logo);
    fields.Required("chests", ProgressRewardDatas);

    // The written list is kept at hand so that an error points at the chest's own place in the
    // file.
    const DataNode& written = *fields.Node().Find("chests");
    const auto place = [&](std::size_t i) {
        return std::pair(ProgressRewardDatas[i].chapter, ProgressRewardDatas[i].level);
    };
    for (std::size_t i = 1; i < ProgressRewardDatas.size(); ++i) {
        // Pairs compare by chapter first, so (2, 5) may follow (1, 30). An equal pair fails too,
        // which leaves GetData one possible match.
        if (place(i) <= place(i - 1)) written.items[i].Fail("expected a later level than the chest before");
    }
    for (const RewardProgress feature : EnumValues<RewardProgress>()) {
        const bool granted = std::ranges::any_of(ProgressRewardDatas, [&](const ProgressRewardData& chest) {
            return Rows::Find(chest.rewards, &RewardProgressItem::type, feature) != nullptr;
        });
        // Guarantees that FindUnlock gives a chest for each feature after loading; gems are no
        // feature and may be absent.
        if (!granted && feature != RewardProgress::Gem) Rows::FailMissing(written, EnumName(feature));
    }
}
