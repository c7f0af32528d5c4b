/*
 * Reads the ally and enemy tables from config data and looks up a kind's row in them. The shared
 * stat defaults are read first, because ReadUnits then checks each unit against them. The defaults
 * are not copied into the units: a stat that a unit leaves out stays absent from its own list, and
 * the check makes sure that, Defend apart, one of the two places has it.
 */
#include "config/so_unit_template.h"

#include <fmt/core.h>

#include "config/rows.h"

namespace {

std::vector<StatisticDefault> ReadStats(Fields& fields, std::string_view name) {
    const DataNode* map = fields.Take(name);
    if (!map) return {};
    // Zero passes here; HP alone is held above 0, later in ReadUnits. An entry that is not a
    // number skips this check and is left to Rows::Read.
    for (const DataNode& stat : map->items) {
        if (stat.number && *stat.number < 0) stat.Expected("0 or more");
    }
    return Rows::Read(*map, &StatisticDefault::Type, &StatisticDefault::Value);
}

template <class Kind>
void ReadUnits(Fields& fields, std::string_view name, std::vector<UnitTemplateContainer<Kind>>& units,
               const std::vector<StatisticDefault>& defaults) {
    units = Rows::ReadAll(fields, name, &UnitTemplateContainer<Kind>::Type);
    for (const auto& unit : units) {
        // Finds the unit's row again in the source data, so that a failure is reported at that
        // row.
        const DataNode& written = *fields.Node().Find(name)->Find(EnumName(unit.Type));
        for (const StatisticType stat : EnumValues<StatisticType>()) {
            const StatisticDefault* found = Rows::Find(unit.StatisticDefault, &StatisticDefault::Type, stat);
            if (!found) found = Rows::Find(defaults, &StatisticDefault::Type, stat);
            // Defend may be missing from both lists. The null pointer does no harm then, because
            // the test below reads the value for HP alone.
            if (!found && stat != StatisticType::Defend) {
                written.Fail(fmt::format("expected the stat {}, here or under defaults", EnumName(stat)));
            }
            // A unit without health ignores every hit, so its level could never be won.
            if (stat == StatisticType::HP && found->Value <= 0) written.Fail("expected HP above 0");
        }
    }
}

}  // namespace

template <class Kind>
void UnitTemplateContainer<Kind>::Declare(Fields& fields) {
    fields.Required("name", Name);
    fields.Optional("description", Description);
    fields.Optional("icon", Icon);
    Template = Rows::ReadTemplate(Rows::Required(fields, "template"));
    StatisticDefault = ReadStats(fields, "stats");
}

const AllyTemplateContainer& SOUnitTemplate::GetAlly(AllyType type) const {
    return Rows::OrEmpty(Rows::Find(allyTemplateContainers, &AllyTemplateContainer::Type, type));
}

const EnemyTemplateContainer& SOUnitTemplate::GetEnemy(EnemyType type) const {
    return Rows::OrEmpty(Rows::Find(enemyTemplateContainers, &EnemyTemplateContainer::Type, type));
}

void SOUnitTemplate::Declare(Fields& fields) {
    fields.Optional("scaleSpeed", ScaleSpeed);
    StatisticDefaultsRaw = ReadStats(fields, "rawDefaults");
    StatisticDefaults = ReadStats(fields, "defaults");
    ReadUnits(fields, "allies", allyTemplateContainers, StatisticDefaults);
    ReadUnits(fields, "enemies", enemyTemplateContainers, StatisticDefaults);
}
