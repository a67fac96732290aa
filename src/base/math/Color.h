/*
 * A colour as four floats, with conversions from bytes, packed integers and text, and arithmetic
 * for tinting and blending. Nothing here clamps the channels; only Hex holds them to 0..1, as it
 * writes them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Takes 0xRRGGBB and ignores higher bits, so the result is opaque: 0xFF8000 gives bytes 255,
    // 128, 0.
    static constexpr Color Rgb(int hex) { return Bytes(hex >> 16 & 255, hex >> 8 & 255, hex & 255); }
    // Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    // "RRGGBB" or "RRGGBBAA".
    std::string Hex(bool withAlpha = false) const;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Tints channel by channel, alpha included; opaque white changes nothing.
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Exact: Parse("gray") is 128/255 and does not equal Gray, which is 0.5.
    constexpr bool operator==(const Color&) const = default;
};

// Defined after the struct because a constexpr member of its own type needs the complete type.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0},
    Color::Gray{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1},
    Color::Yellow{1, 0.92f, 0.016f}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

// The fraction is held to 0..1.
constexpr Color Lerp(Color from, Color to, float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    // Alpha does not weigh the colour: halfway from Red to Clear is (0.5, 0, 0, 0.5).
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}
