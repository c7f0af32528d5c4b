#pragma once

#include <vector>

#include "config/formulas/cal_stat_upgrade.h"
#include "config/so_unit_template.h"

// The unit kinds that take part in the running battle.
namespace RunKinds {

// Adds the kind with its base stats and the first prices of its tier.
void Join(const AllyTemplateContainer& kind, const StatIngame::CalStatUpgrade& tier);
// Those that have not joined yet, in table order.
std::vector<const AllyTemplateContainer*> Missing();

}  // namespace RunKinds
