#pragma once

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// What the commands of the same names add to their replies.
namespace Reports {

Json Screen();
Json State();
// Part of the state; null while there is no battle.
Json Battle();
Json Events();
Json Sounds();

}  // namespace Reports
