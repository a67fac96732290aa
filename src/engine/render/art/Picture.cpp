/*
 * Draws a picture at a given pixel size: its shapes are wrapped in an SVG document that maps the
 * visible area onto the whole bitmap, SDL_image rasterises that, and the result is copied out with
 * premultiplied alpha.
 */
#include "engine/render/art/Picture.h"

#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <sstream>
#include <stdexcept>

namespace {

std::string ScaledDocument(const Picture& picture, int width, int height) {
    std::ostringstream svg;
    // Transforms apply from the right: the view's origin moves to zero, then the view is
    // stretched. A view 50 wide drawn 100 wide scales by 2. Each axis scales by itself, so the
    // proportions may change.
    svg << std::fixed << "<svg width=\"" << width << "\" height=\"" << height << "\"><g transform=\"scale("
        << static_cast<float>(width) / picture.ViewSize.X << ' ' << static_cast<float>(height) / picture.ViewSize.Y
        << ") translate(" << -picture.ViewOrigin.X << ' ' << -picture.ViewOrigin.Y << ")\">" << picture.Shapes
        << "</g></svg>";
    return svg.str();
}

} // namespace

Bitmap Picture::Rasterize(int width, int height) const {
    std::string svg = ScaledDocument(*this, width, height);
    // The stream reads `svg` in place, so the text must live until loading is done.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error("cannot rasterise " + Path + ": " + SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    // SDL premultiplies only ARGB, but any order that has alpha in the top byte works out the same.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}
