#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of pixels in memory, top row first, with colours premultiplied by their alpha.
struct Bitmap {
    struct Pixel {
        uint8_t R = 0, G = 0, B = 0, A = 0;

        bool operator==(const Pixel&) const = default;
    };

    int Width = 0, Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    Pixel At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    // A copy with every edge repeated once, so that filtering never reads an atlas neighbour.
    Bitmap Extruded() const;
    // Draws another bitmap over this one.
    void Blend(const Bitmap& source, int left, int top);
    // Writes the pixels without their alpha. Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
    // Reads a picture such as SavePng writes, opaque. Throws when the file cannot be read.
    static Bitmap LoadPng(const std::string& path);
};
