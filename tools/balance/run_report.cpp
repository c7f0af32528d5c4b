/*
 * Writes a report as one line of JSON, with the dungeon's fields only for a dungeon.
 */
#include "balance/run_report.h"

#include <fmt/core.h>

std::string RunReport::ToJson(bool withDetails) const {
    // Doubled braces stand for one in fmt. The object stays open until the optional fields are in.
    std::string json =
        fmt::format(R"({{"run":{},"chapter":{},"level":{},"won":{},"gameSeconds":{:.1f},"realSeconds":{:.1f},)"
                    R"("longestLevelSeconds":{:.1f},"crowns":{:.0f})",
                    run, chapter, level, won, gameSeconds, realSeconds, longestLevelSeconds, crowns);
    if (withDetails) {
        json += fmt::format(R"(,"kinds":{},"largestArmy":{},"mostMoney":{:.0f})", kinds, largestArmy, mostMoney);
    }
    if (dungeon) json += fmt::format(R"(,"dungeon":{},"firstLevel":{})", *dungeon, firstLevel);
    return json + '}';
}
