// Draws pictures of content/art side by side, labelled, with the game's own rasteriser.

#include "engine/render/FontLibrary.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/Picture.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

constexpr const char* Usage = "usage: sheet OUT.png [--cell PIXELS] FOLDER_OR_PICTURE...";
constexpr int SheetWidth = 1600, Margin = 6, LabelHeight = 18;
constexpr float LabelSize = 12, LargestZoom = 2;
constexpr Bitmap::Pixel Checks[] = {{0x4a, 0x50, 0x70, 0xff}, {0x55, 0x5c, 0x7c, 0xff}};

// Takes a resource path, or the path of a file or folder as the shell completes it.
std::vector<std::string> PathsOf(std::string argument) {
    // Everything up to and including the root is cut off, then the extension:
    // "/work/content/art/icons/sword.svg" becomes "icons/sword".
    const std::string_view root = "content/art/";
    if (size_t at = argument.find(root); at != std::string::npos) argument.erase(0, at + root.size());
    if (argument.ends_with(".svg")) argument.resize(argument.rfind('.'));
    std::vector<std::string> paths = ArtLibrary::Main().PathsIn(argument);
    // When nothing is listed under the argument it is kept as a picture's own path, so a mistyped
    // name reaches DrawPicture and is reported there.
    return paths.empty() ? std::vector{argument} : paths;
}

void DrawLabel(Bitmap& cell, const std::string& text) {
    // Long labels shrink to fit and short ones are never enlarged. In a cell 132 wide, 128 are
    // free, so a label that measures 160 is drawn at 12 * 0.8 = 9.6.
    float size = LabelSize * std::min(1.f, (cell.Width - 4) / Font::Measure(text, LabelSize));
    float pen = (cell.Width - Font::Measure(text, size)) / 2;
    for (const Glyph& glyph : Font::Shape(text)) {
        GlyphImage image = FontLibrary::Main().Rasterize(glyph, size, 0);
        // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do not
        // add up along the label.
        cell.Blend(image.Pixels, std::lround(pen) + image.Left, cell.Height - Margin - image.Top);
        pen += glyph.Advance * size;
    }
}

void DrawPicture(Bitmap& cell, const std::string& path) {
    const Picture* picture = ArtLibrary::Main().Find(path);
    if (!picture) throw std::runtime_error("there is no picture " + path);
    // In a cell 132 wide the longer side may take 120 pixels: a 240x60 picture is halved to
    // 120x30, while a 40x20 one stops at the largest zoom, 80x40.
    float zoom = std::min(LargestZoom, (cell.Width - 2 * Margin) / std::max(picture->Size.X, picture->Size.Y));
    auto pixels = [&](float side) { return std::max(1, static_cast<int>(side * zoom)); };
    Bitmap art = picture->Rasterize(pixels(picture->Size.X), pixels(picture->Size.Y));
    // The width serves for both directions because the picture belongs in the square above the
    // label strip.
    cell.Blend(art, (cell.Width - art.Width) / 2, (cell.Width - art.Height) / 2);
}

// False when a picture could not be drawn.
bool WriteSheet(const std::string& file, const std::vector<std::string>& paths, int side) {
    // The clamp needs a count of at least 1, which main ensures. With a side of 132 there is room
    // for 12 columns, but 5 pictures get only 5.
    int count = static_cast<int>(paths.size()), columns = std::clamp(SheetWidth / side, 1, count);
    Bitmap cell(side, side + LabelHeight);
    // The row count is rounded up: 13 pictures in 12 columns give (13 + 11) / 12 = 2 rows.
    Bitmap sheet(columns * cell.Width, (count + columns - 1) / columns * cell.Height);
    std::ranges::fill(sheet.Pixels, Checks[0]);
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        int column = i % columns, row = i / columns;
        // One cell bitmap serves all pictures, so this fill must also wipe out the one before.
        std::ranges::fill(cell.Pixels, Checks[(column + row) % 2]);
        // A failed picture leaves its cell with only background and label; the rest are still
        // drawn and the sheet is saved.
        try {
            DrawPicture(cell, paths[i]);
        } catch (const std::runtime_error& error) {
            std::cerr << "sheet: " << error.what() << '\n';
            complete = false;
        }
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
        DrawLabel(cell, paths[i].substr(paths[i].rfind('/') + 1));
        sheet.Blend(cell, column * cell.Width, row * cell.Height);
    }
    sheet.SavePng(file);
    return complete;
}

} // namespace

int main(int count, char** arguments) try {
    int side = 132;
    std::vector<std::string> paths;
    for (int i = 2; i < count; ++i) {
        if (std::string_view(arguments[i]) == "--cell" && i + 1 < count)
            side = std::atoi(arguments[++i]);
        else
            std::ranges::copy(PathsOf(arguments[i]), std::back_inserter(paths));
    }
    // The lower bound also refuses the 0 that atoi returns for text. Paths can only be filled from
    // the third argument on, so past this check arguments[1] exists.
    if (paths.empty() || side <= 4 * Margin || side > SheetWidth) throw std::runtime_error(Usage);
    return WriteSheet(arguments[1], paths, side) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "sheet: " << error.what() << '\n';
    return 1;
}
