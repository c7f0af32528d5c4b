/*
 * Reads the boss table, where a row's Type has to be set before its Declare runs, because the
 * template is checked against it; a template without an authored Type passes.
 */
#include "config/so_boss_stat.h"

#include "config/rows.h"

void SOBossStat::Declare(Fields& fields) {
    Template = Rows::ReadTemplate(Rows::Required(fields, "template"));
    // The boss finds this row again by its template's Type.
    const DataNode* kind = Template.AuthoredField("Type");
    fields.Check(!kind || kind->text == EnumName(Type), "template", "an enemy whose Type is this row's");
    Rows::ReadPositive(fields, "HP", HP);
    Rows::ReadPositive(fields, "Damage", Damage);
}

void BossStats::Declare(Fields& fields) {
    _bossStats = Rows::Read(Rows::Required(fields, "bosses"), &SOBossStat::Type);
}
