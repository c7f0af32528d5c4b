/*
 * Turns a level drawn as text into positions: spawn points, fallback points and pieces to create.
 * Rows are read from the top down, one cell size apart, and LevelManager later builds the units
 * from the result.
 */
#include "battle/level_map.h"

#include <map>
#include <string>

#include "engine/assets/fields.h"

namespace {

constexpr char POINT = 'o';
constexpr char FALLBACK_POINT = '-';
constexpr char OPEN_GROUND = '.';

std::map<char, Template<Object>> ReadLegend(const DataNode* node) {
    std::map<char, Template<Object>> legend;
    if (!node) return legend;
    if (!node->IsMap()) node->Expected("a map from letters to templates");
    for (const DataNode& entry : node->items) {
        // A key must be a single character, because cells are looked up one character at a time.
        if (entry.key.size() != 1 || entry.IsNull()) entry.Fail("expected one letter and its template");
        legend[entry.key.front()] = ReadAs<Template<Object>>(entry);
    }
    return legend;
}

}  // namespace

void LevelMap::Declare(Fields& fields) {
    float cellSize = 1;
    Vec2 mapTop(0);
    fields.Optional("cellSize", cellSize);
    fields.Optional("mapTop", mapTop);
    const std::map<char, Template<Object>> legend = ReadLegend(fields.Take("legend"));
    const DataNode* rows = fields.Take("map");
    // A level without a map is valid and leaves the three lists empty.
    if (!rows) return;
    if (!rows->IsList()) rows->Expected("a list of rows");

    float y = mapTop.y;
    for (const DataNode& row : rows->items) {
        auto cells = ReadAs<std::string>(row);
        // Spaces are for the eye only and take up no cell.
        std::erase(cells, ' ');
        // Each row is centred by itself, so one that is a cell shorter stands in the gaps of its neighbours.
        float column = -static_cast<float>(std::ssize(cells) - 1) / 2;
        for (const char cell : cells) {
            const Vec2 position(mapTop.x + column++ * cellSize, y);
            // The two point signs are tested before the legend, so a legend entry for either has
            // no effect.
            if (cell == POINT) {
                points.push_back(position);
            } else if (cell == FALLBACK_POINT) {
                fallbackPoints.push_back(position);
            } else if (legend.contains(cell)) {
                pieces.push_back({legend.at(cell), position});
            } else if (cell != OPEN_GROUND) {
                row.Expected("only o, -, . and the letters of the legend");
            }
        }
        y -= cellSize;
    }
}
