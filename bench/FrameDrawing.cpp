/*
 * Times the engine's drawing of a scene against SDL drawing a prepared copy of the same triangles.
 * The first DrawBoth lets the engine draw, then copies that scene's draw list into flat vectors,
 * which every later call hands to SDL unchanged. Both sides use one window and end by reading a
 * pixel back. Their times gather in two vectors, so the medians can be asked for only after more
 * than five calls of DrawBoth.
 */
#include "bench/FrameDrawing.h"

#include "bench/Timing.h"
#include "engine/render/Camera.h"

#include <SDL.h>
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace {

// The first frames fill the textures.
constexpr int UnmeasuredDraws = 5;

void Require(bool done, const char* failure) {
    if (!done) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

const SDL_Vertex* AsSdl(const DrawList::Vertex* vertices) {
    // The cast reads the engine's array in place, so the two vertex types must keep one layout; a
    // difference in size stops the build.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    return reinterpret_cast<const SDL_Vertex*>(vertices);
}

} // namespace

FrameDrawing::FrameDrawing() : window({.Title = "bench", .Width = Width, .Height = Height, .Offscreen = true}) {}

// Each goes first in every other frame, so that neither gains by its place. The list is made of the first frame.
void FrameDrawing::DrawBoth() {
    const auto byEngine = [&] {
        return Milliseconds([&] {
            renderer.Draw(window);
            WaitForPicture();
        });
    };
    const auto bySdl = [&] {
        return Milliseconds([&] {
            DrawPrepared();
            WaitForPicture();
        });
    };
    double engine = 0, sdl = 0;
    if (batches.empty() || draws % 2 == 0) {
        engine = byEngine();
        // Copying the list falls between the two timings and so counts towards neither.
        if (batches.empty()) Prepare();
        sdl = bySdl();
    } else {
        sdl = bySdl();
        engine = byEngine();
    }
    // Calls one to five return here, and the sixth is the first whose times are kept.
    if (++draws <= UnmeasuredDraws) return;
    engineMs.push_back(engine);
    sdlMs.push_back(sdl);
}

double FrameDrawing::EngineMs() const {
    return Median(engineMs);
}

double FrameDrawing::SdlMs() const {
    return Median(sdlMs);
}

// Each batch's vertices are made to begin at 0 once and for all, since SDL checks every vertex that it is given.
void FrameDrawing::Prepare() {
    const DrawList& list = renderer.BuildFrame();
    if (list.Batches().empty()) throw std::runtime_error("the frame draws nothing");
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::span<const int> own = std::span(list.Indices()).subspan(batch.FirstIndex, batch.IndexCount);
        const auto [lowest, highest] = std::ranges::minmax(own);
        // The batch's first index is counted in the joined list, so it is taken before this
        // batch's own indices are appended.
        batches.push_back({batch.Texture, static_cast<int>(indices.size()), batch.IndexCount});
        firstVertices.push_back(static_cast<int>(vertices.size()));
        // Indices 40, 41, 42, 40, 42, 43 give a lowest of 40 and a highest of 43: four vertices
        // are copied, and the indices become 0, 1, 2, 0, 2, 3.
        vertexCounts.push_back(highest - lowest + 1);
        vertices.insert(vertices.end(), list.Vertices().begin() + lowest, list.Vertices().begin() + highest + 1);
        for (int index : own)
            indices.push_back(index - lowest);
    }
    background = Camera::Main() ? Camera::Main()->Background : Camera::DefaultBackground;
}

void FrameDrawing::DrawPrepared() {
    SDL_Renderer* const sdl = window.SdlRenderer();
    // Adding a half rounds to the nearest: 0.5 becomes 128, and 1 becomes 255.5, which is cut to
    // 255.
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(sdl, byte(background.R), byte(background.G), byte(background.B), 255);
    SDL_RenderClear(sdl);
    for (size_t i = 0; i < batches.size(); ++i)
        Require(SDL_RenderGeometry(sdl, window.GpuTexture(batches[i].Texture), AsSdl(&vertices[firstVertices[i]]),
                                   vertexCounts[i], &indices[batches[i].FirstIndex], batches[i].IndexCount) == 0,
                "cannot draw");
}

// Reading a pixel back waits for the drawing before it.
void FrameDrawing::WaitForPicture() {
    SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    Require(SDL_RenderReadPixels(window.SdlRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4) == 0,
            "cannot read the picture");
}
