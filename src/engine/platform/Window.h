#pragma once

#include "base/math/Color.h"

#include <string>
#include <vector>

class DrawList;
class TextureCache;
struct Bitmap;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// The game's window and the only user of the GPU. It keeps Screen's size true and passes the player's doings to Input.
class Window {
public:
    struct Options {
        std::string Title;
        int Width = 1280, Height = 720;
        bool Fullscreen = false;
        // Draws into memory and needs no display.
        bool Offscreen = false;
    };

    struct Size {
        int Width = 0, Height = 0;
        bool operator==(const Size&) const = default;
    };

    // Throws when there is no display, or nothing to draw with. A window larger than the display's free room opens at
    // the largest size of its shape that fits.
    explicit Window(const Options& options);
    // The wanted size when it fits into the room, else the largest size of its shape that does, but never below the
    // smallest window. A room of no size is unknown, and leaves the wanted size as it is.
    static Size FittingSize(Size wanted, Size room);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Closing the window quits the application.
    void PumpEvents();
    bool IsMinimized() const;

    // Draws a frame, to be shown with Present or read with Capture.
    void Draw(const DrawList& list, TextureCache& textures, Color background);
    void Present();
    Bitmap Capture();

    // For measuring a frame against SDL alone: what draws it, and the texture made of the cache's one at `index`.
    SDL_Renderer* SdlRenderer() const { return renderer; }
    SDL_Texture* GpuTexture(int index) const { return gpuTextures.at(index); }

private:
    void Open(const Options& options);
    void Close();
    void MeasureScreen();
    void FitIntoDisplay(Size wanted);
    void Upload(TextureCache& textures);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> gpuTextures;
};
