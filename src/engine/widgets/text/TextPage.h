#pragma once

#include "engine/widgets/layout/Alignment.h"
#include "engine/widgets/text/TextBlock.h"

// A shaped text, broken into lines and placed in a box.
struct TextPage {
    TextBlock Block;
    TextBlock::Arrangement Arrangement;
    std::optional<Bounds> Box;
    Alignment Align;

    // Calls `visit(line, corner)` with the top left corner of each line, from the top down.
    void ForEachLine(auto visit) const {
        float top = Box->Max.Y - (Box->Height() - Arrangement.Extent.Y) * Align.Down;
        for (const TextBlock::Line& line : Arrangement.Lines) {
            visit(line, Vec2(Box->Min.X + (Box->Width() - line.Width) * Align.Across, top));
            top -= Block.LineHeight(line);
        }
    }

    // Calls `visit(letter, cell)` with the area that each letter takes on its line.
    void ForEachLetter(auto visit) const {
        ForEachLine([&](const TextBlock::Line& line, Vec2 corner) {
            for (int i = line.First; i < line.End; ++i) {
                const TextBlock::Letter& letter = Block.Letters()[i];
                const float right = corner.X + letter.Shape.Advance * letter.Scale * Arrangement.FontSize;
                visit(letter, Bounds{{corner.X, corner.Y - Block.LineHeight(line)}, {right, corner.Y}}, line);
                corner.X = right;
            }
        });
    }
};
