#include "support/rigging.h"

#include "config/so_container.h"
#include "config/so_unit_template.h"

namespace {

template <class Kinds>
void MakeMighty(Kinds& kinds, float strength) {
    for (auto& kind : kinds) {
        kind.StatisticDefault.insert(kind.StatisticDefault.begin(),
                                     {{StatisticType::HP, strength}, {StatisticType::Damage, strength}});
    }
}

}  // namespace

void MakeAlliesWin() { MakeMighty(SOContainer::GetSO<SOUnitTemplate>()->allyTemplateContainers, 1e8f); }

void MakeEnemiesWin() { MakeMighty(SOContainer::GetSO<SOUnitTemplate>()->enemyTemplateContainers, 1e15f); }
