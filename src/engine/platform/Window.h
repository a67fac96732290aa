#pragma once

#include "base/Color.h"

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

    // Throws when there is no display, or nothing to draw with.
    explicit Window(const Options& options);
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
    void Upload(TextureCache& textures);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> gpuTextures;
};
