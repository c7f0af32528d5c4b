#include "engine/render/batch.h"

SDL_Color ToSdlColor(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batch::Add(SDL_Texture* texture, const Polygon& polygon, Color color) {
    const std::span<const Polygon::Corner> corners = polygon.Corners();
    if (!texture || corners.size() < 3) return;
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, 0});

    const SDL_Color tint = ToSdlColor(color);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const auto& [position, uv] : {corners[0], corners[i - 1], corners[i]}) {
            vertices.push_back({{position.x, position.y}, tint, {uv.x, uv.y}});
        }
        runs.back().count += 3;
    }
}

int Batch::Submit(SDL_Renderer* device) {
    const SDL_Vertex* next = vertices.data();
    for (const Run& run : runs) {
        SDL_RenderGeometry(device, run.texture, next, run.count, nullptr, 0);
        next += run.count;
    }
    const int calls = static_cast<int>(runs.size());
    vertices.clear();
    runs.clear();
    return calls;
}
