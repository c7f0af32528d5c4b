/*
 * Makes sure that a mistake in a data table stops the load with an error that leads to the right
 * spot. Each case loads the fixture tables with a single piece of text replaced and expects a
 * DataError whose message starts with file, line and field. A second test covers a rule that spans
 * files, between a boss row and the template it names. The cases therefore depend on the fixture's
 * exact wording and line numbers: moving a line there changes the expected messages here.
 */
#include <gmock/gmock.h>

#include "config/so_container.h"
#include "engine/core/run_state.h"
#include "engine/scene/template_library.h"
#include "support/test_tables.h"

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

struct TableChecks : testing::Test {
    // Runs after failed loads as well, so that the tables of one test do not stay for the next.
    ~TableChecks() override { EndRun(); }
};

TEST_F(TableChecks, NameTheFileLineAndFieldOfEachMistake) {
    // Each edit holds a file, the text to find and its replacement. The result must still parse as
    // YAML, or the parser would fail before the check under test. That is why the case that
    // empties randomLayouts moves the anchor &field to a spare key: an alias to it would otherwise
    // be undefined. For the same reason rows are often commented out with # instead of being cut,
    // which also keeps the line numbers below them.
    const std::pair<TestTables::Edit, std::string> cases[] = {
        {{"units.yaml", ", Speed_Rotate: 8", ""}, "3: SPEAR: expected the stat Speed_Rotate"},
        {{"units.yaml", "{HP: 3}", "{HP: 0}"}, "9: SPEAR: expected HP above 0"},
        {{"units.yaml", "{HP: 3}", "{Health: 3}"}, "9: stats: expected one of HP, Defend"},
        {{"units.yaml", "Damage: 10", "Damage: -1"}, "3: Damage: expected 0 or more"},
        {{"units.yaml", "  AXE:", "# AXE:"}, "8: enemies: expected an entry for AXE"},
        {{"units.yaml", "units/enemy_axe", "units/enemy_ax"}, "14: template: expected the name of a template"},
        {{"units.yaml", "units/enemy_axe", "~"}, "14: template: expected the name of a template"},
        {{"chapters.yaml", "[SPEAR, ARCHER]", "[SPEAR, ARCHER, SPEAR]"}, "13: startingKinds: expected at most five"},
        {{"chapters.yaml", "Enemies: 2", "Enemies: 0"}, "6: firstLevelEnemies: expected a number above 0"},
        {{"chapters.yaml", "[ARCHER, AXE]", "[]"}, "16: enemies: expected at least one"},
        {{"chapters.yaml", "[gold, violet]", "[]"}, "2: randomColors: expected at least one"},
        {{"chapters.yaml", "[&field levels/open_field]", "[]\nunused: &field levels/gate"},
         "1: randomLayouts: expected"},
        {{"dungeons.yaml", "boss: SPEAR", "boss: AXE"}, "10: boss: expected a kind that has a row in bosses.yaml"},
        {{"dungeons.yaml", "count: 3", "count: 0"}, "11: groups: expected an enemy in the last group"},
        {{"dungeons.yaml", "[100, 200]", "[100]"}, "1: waveCash: expected an amount for every wave of Crypt"},
        {{"battle_buffs.yaml", "30, 40]", "30]"}, "4: values: expected a list of 4"},
        {{"battle_buffs.yaml", "30, 40]", "40, 30]"}, "4: values: expected the weakest first"},
        {{"battle_buffs.yaml", "  Dodge:", "# Dodge:"}, "3: buffs: expected an entry for Dodge"},
        {{"dungeon_upgrades.yaml", "    AtkSpeed:", "#"}, "2: SPEAR: expected an entry for AtkSpeed"},
        {{"dungeon_upgrades.yaml", "  HEALER:", "#"}, "1: upgrades: expected an entry for HEALER"},
        {{"dungeon_upgrades.yaml", "upgrade: Power", "upgrade: Skill"}, "12: upgrade: expected another upgrade"},
        {{"cards.yaml", "[1, 3, 6]", "[1, 3, 3]"}, "1: copiesForLevel: expected ascending"},
        {{"cards.yaml", "  MSPD:", "#"}, "3: cards: expected an entry for MSPD"},
        {{"cards.yaml", "stats/power", "stats/powr"}, "4: icon: expected the name of a sprite"},
        {{"workshop.yaml", "BLOCK_DMG: {step: 1, price: 100}", "BLOCK_DMG: {step: 1, price: 200}"},
         "7: defend: expected BLOCK_DMG in the first tier at no more than 199 crowns"},
        {{"workshop.yaml", "HP: *mul", "POWER: *mul"}, "8: POWER: expected each stat in one tier only"},
        {{"workshop.yaml", ", MAX_UNIT: *flat", ""}, "1: expected an entry for MAX_UNIT"},
        {{"workshop.yaml", "defend:", "  - {}\ndefend:"}, "1: attack: expected one to three tiers"},
        {{"shop.yaml", "type: CROWNX2", "type: POTION"}, "8: type: expected a reward that the shop grants"},
        {{"shop.yaml", "after: First", "after: Last"}, "8: after: expected the title of an earlier pack"},
        {{"shop.yaml", "name: Gem", "name: Gems"}, "9: name: expected \"Gem\""},
        {{"shop.yaml", "GEM, quantity: 10", "CARD, quantity: 10"}, "11: rewards: expected gems first"},
        {{"shop.yaml", "Id 4, buy: true, hides: true", "Id 4, buy: true"}, "12: rows: expected the field \"hides\""},
        {{"shop.yaml", "Id 4, buy: true, hides: true", "Id 4, buy: true, hides: false"},
         "12: hides: expected true for a pack that is taken without a video"},
        {{"daily_rewards.yaml", "CARD", "CROWN"}, "8: type: expected GEM or CARD"},
        {{"daily_rewards.yaml", "day: 2", "day: 3"}, "1: login: expected days 1 to 7"},
        {{"daily_rewards.yaml", "day: 7, rewards: [{type: GEM", "day: 8, rewards: [{type: GEM"},
         "11: day: expected a day"},
        {{"reward_track.yaml", "type: Rank", "type: Shop"}, "3: chests: expected an entry for Rank"},
        {{"reward_track.yaml", "level: 3", "level: 4"}, "6: level: expected a level of that chapter"},
        {{"reward_track.yaml", "chapter: 2", "chapter: 3"}, "7: chapter: expected a chapter"},
        {{"reward_track.yaml", "level: 2", "level: 1"}, "5: chests: expected a later level"},
        {{"blessings.yaml", "[0, 1, 2,", "[0, 1,"}, "6: costs: expected 31 costs"},
        {{"blessings.yaml", "value: 2", "value: 1"}, "4: value: expected more than"},
        {{"vip.yaml", "[1, 1.1, 2]", "[1, 1.1]"}, "2: lines: expected a multiplier for every level"},
        {{"vip.yaml", "[1, 1.1, 2]", "[1.1, 1.1, 2]"}, "4: multipliers: expected values that start at 1"},
        {{"vip.yaml", "POWER", "HP"}, "2: lines: expected a POWER line"},
        {{"avatars.yaml", "  - avatars/8", ""}, "2: avatars: expected nine pictures"},
    };
    for (const auto& [edit, message] : cases) {
        // One edit per load, as the first error ends the load and would hide a second.
        const std::vector edits{edit};
        // Only the start of the message is compared, so an expected text may stop early, as in
        // "expected one of HP, Defend". File and line come first: HP set to 0 has to give
        // units.yaml:9: SPEAR: expected HP above 0.
        EXPECT_THAT([&] { TestTables::LoadFixture(edits); },
                    ThrowsMessage<DataError>(StartsWith(edit.file + ":" + message)));
    }
}

TEST_F(TableChecks, RefuseABossWhoseTemplateIsOfAnotherKind) {
    // Loads the unedited tables first, so that the failure below can only come from the changed
    // boss row.
    TestTables::LoadFixture();
    TemplateLibrary::Add("templates/base", DataNode::Parse("Type: AXE", "base.yaml"));
    // brute has no Type of its own and gets AXE through extends. A check that read just the
    // template's own members would miss the mismatch.
    TemplateLibrary::Add("templates/brute", DataNode::Parse("extends: base", "brute.yaml"));
    EXPECT_THAT(
        [] {
            // Both added templates have to be known during this second load. Otherwise the error
            // would be about an unknown template name and not about its Type.
            TestTables::LoadFixture({{"bosses.yaml", "units/boss_golem", "brute"}});
        },
        ThrowsMessage<DataError>(StartsWith("bosses.yaml:3: template: expected an enemy whose Type")));
}

}  // namespace
