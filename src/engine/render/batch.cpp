/*
 * Keeps a frame as triangles, draws them with few calls, and finds where two frames differ. Add
 * appends a polygon's vertices to one shared array, with a Piece that holds their range, bounds
 * and hash. Both forms of Submit pick pieces and leave the drawing to Draw. ChangedAreas matches
 * the pieces of two batches and returns the bounds of those without a match. Pieces stay in the
 * order they were added, which is the order of drawing.
 */
#include "engine/render/batch.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "engine/core/shortest_edit.h"

namespace {

// Past this many polygons drawn, removed or moved, the fewest changes would take too long to find.
constexpr int MOST_CHANGES = 96;

// Covers position, tint and texture coordinates, so a polygon that only changes colour counts as
// changed. Equal hashes prove nothing by themselves; IsSame compares the bytes as well.
std::size_t HashOf(SDL_Texture* texture, const SDL_Vertex* first, int count) {
    const std::string_view bytes(reinterpret_cast<const char*>(first), sizeof(SDL_Vertex) * count);
    return std::hash<std::string_view>()(bytes) ^ std::hash<SDL_Texture*>()(texture);
}

// Needs at least one corner; Add has already turned away polygons with fewer than three.
SDL_Rect BoundsOf(const std::span<const Polygon::Corner> corners) {
    Vec2 min = corners[0].position, max = min;
    for (const Polygon::Corner& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    // A pixel is drawn when its centre is covered.
    const glm::ivec2 low = glm::ivec2(glm::floor(min));
    // Rounded outwards: corners from 2.3 to 5.1 give 2 to 6, a width of 4.
    const glm::ivec2 high = glm::ivec2(glm::ceil(max));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batch::Add(SDL_Texture* texture, const Polygon& polygon, Color color) {
    const std::span<const Polygon::Corner> corners = polygon.Corners();
    if (!texture || corners.size() < 3) return;
    const int first = static_cast<int>(vertices.size());
    const SDL_Color tint = ToSdlColor(color);
    // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3, so six
    // vertices. It relies on a shape that such a fan fills, as it does any convex one.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const auto& [position, uv] : {corners[0], corners[i - 1], corners[i]}) {
            vertices.push_back({{position.x, position.y}, tint, {uv.x, uv.y}});
        }
    }
    const int count = static_cast<int>(vertices.size()) - first;
    // The range is kept as an index, because the array may move as it grows.
    pieces.push_back({texture, first, count, BoundsOf(corners), HashOf(texture, &vertices[first], count)});
}

int Batch::Submit(SDL_Renderer* device, int mirrorHeight) const {
    std::vector<const Piece*> all;
    all.reserve(pieces.size());
    // Draw subtracts these pointers from each other, so they must all point into `pieces`, in
    // rising order.
    for (const Piece& piece : pieces) all.push_back(&piece);
    return Draw(device, all, mirrorHeight);
}

int Batch::Submit(SDL_Renderer* device, const SDL_Rect& within, int mirrorHeight) const {
    std::vector<const Piece*> chosen;
    for (const Piece& piece : pieces) {
        // A chosen polygon is drawn whole, so it may also touch pixels outside the rectangle.
        if (SDL_HasIntersection(&piece.bounds, &within)) chosen.push_back(&piece);
    }
    return Draw(device, chosen, mirrorHeight);
}

// Polygons that follow each other in the frame are drawn straight from it; others are gathered first.
int Batch::Draw(SDL_Renderer* device, const std::vector<const Piece*>& chosen, int mirrorHeight) const {
    int calls = 0;
    std::vector<SDL_Vertex> gathered;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Piece& piece = *chosen[i];
        // A run goes on while the next polygon has the same texture, and is drawn at its last one.
        if (i + 1 < chosen.size() && chosen[i + 1]->texture == piece.texture) continue;
        // True when no polygon was skipped within the run. For pieces 3, 4 and 6, the distance is
        // 3 but the run has only gone 2 steps, so their vertices are not in one stretch.
        const bool isWhole = chosen[i] - chosen[runStart] == static_cast<std::ptrdiff_t>(i - runStart);
        const SDL_Vertex* from = &vertices[chosen[runStart]->first];
        // Right only for a whole run, since it would include the vertices of skipped polygons;
        // otherwise the gathered count replaces it.
        int count = piece.first + piece.count - chosen[runStart]->first;
        if (!isWhole || mirrorHeight > 0) {
            gathered.clear();
            for (std::size_t j = runStart; j <= i; ++j) {
                const auto begin = vertices.begin() + chosen[j]->first;
                gathered.insert(gathered.end(), begin, begin + chosen[j]->count);
            }
            // In a target 600 high, y 10 becomes 590. Only the copy is turned over, so the batch
            // can still be drawn or compared as it was.
            if (mirrorHeight > 0) {
                for (SDL_Vertex& vertex : gathered)
                    vertex.position.y = static_cast<float>(mirrorHeight) - vertex.position.y;
            }
            from = gathered.data();
            count = static_cast<int>(gathered.size());
        }
        SDL_RenderGeometry(device, piece.texture, from, count, nullptr, 0);
        runStart = i + 1;
        ++calls;
    }
    return calls;
}

void Batch::Clear() {
    vertices.clear();
    pieces.clear();
}

bool Batch::IsSame(const Piece& piece, const Batch& other, const Piece& otherPiece) const {
    // The cheap tests come first, and equal counts keep memcmp within both arrays.
    return piece.hash == otherPiece.hash && piece.texture == otherPiece.texture && piece.count == otherPiece.count &&
           std::memcmp(&vertices[piece.first], &other.vertices[otherPiece.first], sizeof(SDL_Vertex) * piece.count) ==
               0;
}

std::vector<PixelRect> ChangedAreas(const Batch& last, const Batch& next) {
    const auto isSame = [&](std::size_t i, std::size_t j) { return last.IsSame(last.pieces[i], next, next.pieces[j]); };
    std::optional<Edit> edit = ShortestEdit(last.pieces.size(), next.pieces.size(), isSame, MOST_CHANGES);
    // Many small things may change in a small part of the window, as the letters of a toast that grows.
    if (!edit) {
        edit = PairedEdit(
            last.pieces.size(), next.pieces.size(), [&](std::size_t i) { return last.pieces[i].hash; },
            [&](std::size_t j) { return next.pieces[j].hash; }, isSame);
    }
    std::vector<PixelRect> areas;
    const auto add = [&](const SDL_Rect& bounds) { areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h}); };
    // A polygon that moved has different vertices in the two frames, so both the place it left and
    // the place it entered are added. The bounds may reach outside the window; GatherAreas clips
    // them.
    for (const std::size_t i : edit->removed) add(last.pieces[i].bounds);
    for (const std::size_t j : edit->added) add(next.pieces[j].bounds);
    return areas;
}
