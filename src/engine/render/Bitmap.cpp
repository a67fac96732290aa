/*
 * Pads, blends, saves and loads pictures held as rows of four-byte pixels. The pixel loops work on
 * the bitmap's own memory, while SDL converts between that layout and PNG files. Saving and
 * loading throw on failure, after freeing the surfaces they made.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

Bitmap Bitmap::Extruded() const {
    Bitmap result(Width + 2, Height + 2);
    for (int y = 0; y < result.Height; ++y) {
        // Clamping repeats the first and last rows: two rows become 0, 0, 1, 1. The bitmap must
        // have at least one pixel.
        const Pixel* from = &Pixels[static_cast<size_t>(std::clamp(y - 1, 0, Height - 1)) * Width];
        Pixel* to = &result.At(0, y);
        to[0] = from[0];
        std::memcpy(to + 1, from, Width * sizeof(Pixel));
        to[Width + 1] = from[Width - 1];
    }
    return result;
}

void Bitmap::Blend(const Bitmap& source, int left, int top) {
    // The bounds keep to the overlap, so the source may hang over any edge.
    for (int y = std::max(top, 0); y < std::min(top + source.Height, Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + source.Width, Width); ++x) {
            Pixel over = source.At(x - left, y - top);
            Pixel& under = At(x, y);
            // Colour 100 with alpha 128 over 200 gives 100 + 200 * 127 / 255 = 199. The sum stays
            // within a byte as long as no colour exceeds its alpha.
            auto mix = [&](int a, int b) { return static_cast<uint8_t>(a + b * (255 - over.A) / 255); };
            under = {mix(over.R, under.R), mix(over.G, under.G), mix(over.B, under.B), mix(over.A, under.A)};
        }
    }
}

void Bitmap::SavePng(const std::string& path) const {
    std::vector<uint8_t> rgb(Pixels.size() * 3);
    SDL_ConvertPixels(Width, Height, SDL_PIXELFORMAT_RGBA32, Pixels.data(), Width * 4, SDL_PIXELFORMAT_RGB24,
                      rgb.data(), Width * 3);
    // The surface borrows rgb's memory, so rgb must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), Width, Height, 24, Width * 3, SDL_PIXELFORMAT_RGB24);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

Bitmap Bitmap::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    Bitmap bitmap(surface->w, surface->h);
    // SDL may pad a surface's rows, so the copy goes by its pitch.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    for (Pixel& pixel : bitmap.Pixels)
        pixel.A = 255;
    return bitmap;
}
