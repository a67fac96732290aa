// A frame of the scene drawn into memory by the engine, against SDL drawing the same triangles from one list made
// beforehand: the least that drawing the frame can cost on this machine. Each waits until its picture is finished.
#pragma once

#include "base/math/Color.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <vector>

class FrameDrawing {
public:
    static constexpr int Width = 1280, Height = 720;

    // Opens a window that draws into memory, whether or not there is a display.
    FrameDrawing();

    // Draws the scene as it stands, and the list made of the first frame that it drew, in turns.
    void DrawBoth();

    double EngineMs() const;
    double SdlMs() const;
    int Triangles() const { return static_cast<int>(indices.size() / 3); }

private:
    void Prepare();
    void DrawPrepared();
    void WaitForPicture();

    Window window;
    Renderer renderer;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawList::Batch> batches;
    std::vector<int> firstVertices, vertexCounts;
    Color background;
    int draws = 0;
    std::vector<double> engineMs, sdlMs;
};
