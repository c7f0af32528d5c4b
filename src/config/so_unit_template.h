/*
 * Keeps the rows of ally and enemy kinds, together with stat defaults that both tables share.
 * Declare fills the lists, and the getters then search them by Type and return references, so a
 * reference to a found row lasts only as long as its list stays unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"
#include "engine/scene/template.h"

struct StatisticDefault {
    StatisticType Type{};
    float Value = 0;
};

template <class Kind>
struct UnitTemplateContainer {
    std::string Name;
    Kind Type{};
    std::string Description;
    Sprite Icon;
    ::Template<Object> Template;
    // The kind's own base stats, which come before the table's.
    std::vector<::StatisticDefault> StatisticDefault;

    void Declare(Fields& fields);
};

using AllyTemplateContainer = UnitTemplateContainer<AllyType>;
using EnemyTemplateContainer = UnitTemplateContainer<EnemyType>;

struct SOUnitTemplate : ConfigAsset {
    using StatisticDefault = ::StatisticDefault;

    float ScaleSpeed = 1;
    // Kept apart from StatisticDefaults: the check that each unit has its stats does not look
    // here.
    std::vector<StatisticDefault> StatisticDefaultsRaw;
    std::vector<StatisticDefault> StatisticDefaults;
    std::vector<AllyTemplateContainer> allyTemplateContainers;
    std::vector<EnemyTemplateContainer> enemyTemplateContainers;

    // A kind without a row gives an empty one.
    const AllyTemplateContainer& GetAlly(AllyType type) const;
    const EnemyTemplateContainer& GetEnemy(EnemyType type) const;
    const Template<Object>& GetTemplate(EnemyType type) const { return GetEnemy(type).Template; }

    void Declare(Fields& fields);
};
