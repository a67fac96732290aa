/*
 * Opens an SDL window with its renderer, turns SDL's events into calls on the application, Screen
 * and the input code, and draws each DrawList with textures copied from the TextureCache. Open
 * starts video before it makes the window and the renderer, and Close undoes this in reverse. In a
 * frame, Draw first brings the GPU textures up to date, because batches name them by their index
 * in the cache, and then submits the batches in order. Failures of SDL that leave nothing to draw
 * with become exceptions carrying SDL's own message.
 */
#include "engine/platform/Window.h"

#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* NoDisplay = "there is no display to open a window on";
// The player's resizing and FittingSize share these limits, so a window shrunk to its display does
// not open smaller than it can be dragged.
constexpr int SmallestWidth = 320, SmallestHeight = 180;
// On a slower monitor, waiting for it would slow the game.
constexpr int SlowestSyncedRate = 59;

// Reads SDL's last error, so it must follow the failed call directly, before another SDL call can
// replace the message.
void Require(bool done, const char* failure) {
    if (!done) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

// Asked first because probing for Wayland outside a desktop session prints a message of its own.
bool MayHaveDisplay() {
    // Any one sign is enough: another system, a driver chosen by hint, or a variable that a
    // desktop session sets.
    return std::string_view(SDL_GetPlatform()) != "Linux" || SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
           SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
}

// Without a display SDL falls back to a driver that shows nothing, which a player never means.
void StartVideo(bool offscreen) {
    // Hints come before the things that read them: the driver's before video starts, the
    // renderer's before one is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        // The override priority beats a driver named in the environment. Having this hint set also
        // lets an offscreen window pass both display checks below.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to end the process as usual, instead of turning
        // into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (!MayHaveDisplay()) throw std::runtime_error(NoDisplay);
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, NoDisplay);
    std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver without a display is refused only if SDL fell back to it; one asked for by hint is
    // accepted.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error(NoDisplay);
}

// SDL reports an unknown refresh rate as 0, which fails the comparison, so such a display is not
// waited for.
bool CanSync(SDL_Window* window) {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
           mode.refresh_rate >= SlowestSyncedRate;
}

SDL_Texture* CreateTexture(SDL_Renderer* renderer, int width, int height) {
    // The result is source + target * (1 - source alpha). The source is not multiplied by its
    // alpha again, since that is already done, and a source with alpha 0 simply adds its colour.
    SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    Require(texture && SDL_SetTextureBlendMode(texture, premultiplied) == 0, "cannot make a texture");
    return texture;
}

bool HasSize(SDL_Texture* texture, int width, int height) {
    int actualWidth = 0, actualHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &actualWidth, &actualHeight);
    return actualWidth == width && actualHeight == height;
}

// SDL checks every vertex that it is given, so each batch passes only its own.
void DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, const DrawList& list, const DrawList::Batch& batch) {
    // The cast below reads the list's vertices as SDL's own, so the two layouts must stay alike.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    std::span indices = std::span(list.Indices()).subspan(batch.FirstIndex, batch.IndexCount);
    // Needs at least one index, which DrawList::ExtendBatch ensures by making no empty batches.
    auto [lowest, highest] = std::ranges::minmax(indices);
    static std::vector<int> rebased;
    rebased.clear();
    for (int index : indices)
        rebased.push_back(index - lowest);
    // Indices are counted from the batch's lowest vertex to match this pointer. A batch using
    // vertices 40 to 43 passes four vertices, and its index 42 becomes 2.
    auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list.Vertices()[lowest]);
    Require(SDL_RenderGeometry(renderer, texture, vertices, highest - lowest + 1, rebased.data(), batch.IndexCount) ==
                0,
            "cannot draw");
}

} // namespace

Window::Window(const Options& options) {
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what Open had
        // already made is released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

Window::Size Window::FittingSize(Size wanted, Size room) {
    if (room.Width <= 0 || room.Height <= 0 || wanted.Width <= 0 || wanted.Height <= 0) return wanted;
    if (wanted.Width <= room.Width && wanted.Height <= room.Height) return wanted;
    // Whichever side is shorter of room decides, and the other keeps the shape, rounded down so that it still fits.
    const int64_t byWidth = int64_t{room.Width} * wanted.Height, byHeight = int64_t{room.Height} * wanted.Width;
    // For 1280 x 720 in a room of 1000 x 700, the products are 720000 and 896000. Width decides,
    // and the height is 720000 / 1280, rounded down to 562.
    Size fitted = byWidth <= byHeight ? Size{room.Width, static_cast<int>(byWidth / wanted.Width)}
                                      : Size{static_cast<int>(byHeight / wanted.Height), room.Height};
    // Each side is raised on its own, so in a tiny room the result may be larger than the room.
    return {std::max(fitted.Width, SmallestWidth), std::max(fitted.Height, SmallestHeight)};
}

void Window::Open(const Options& options) {
    StartVideo(options.Offscreen);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                              options.Height, flags);
    Require(window, "cannot open a window");
    Uint32 sync = !options.Offscreen && CanSync(window) ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
    Require(renderer, "cannot draw with OpenGL");
    // An offscreen window has no player: it looks for no game pads and leaves Screen's size as it
    // was.
    if (options.Offscreen) return;

    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    if (!options.Fullscreen) FitIntoDisplay({options.Width, options.Height});
    Require(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0, "cannot look for game pads");
    Application::SetDesktopAttached(true);
    // Comes after the fitting, so that Screen starts from the size the window was given.
    MeasureScreen();
}

// Also runs after an Open that stopped halfway, hence the null checks. Destroying the renderer
// frees its textures too, so gpuTextures needs no loop of its own.
void Window::Close() {
    Application::SetDesktopAttached(false);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The display's room less its task bars and the window's own frame, when the system tells them.
void Window::FitIntoDisplay(Size wanted) {
    SDL_Rect room{};
    // SDL answers with a negative number when it cannot tell the display; the first one is used
    // then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    if (SDL_GetDisplayUsableBounds(display, &room) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const Size fitted = FittingSize(wanted, {room.w - left - right, room.h - top - bottom});
    if (fitted == wanted) return;
    SDL_SetWindowSize(window, fitted.Width, fitted.Height);
    // The window was centred for its old size, so it is centred again on the same display.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Window::MeasureScreen() {
    int width = 0, height = 0, windowWidth = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_GetWindowSize(window, &windowWidth, nullptr);
    // An output 2560 pixels wide in a window 1280 units wide gives a density of 2. If no size can
    // be read, Screen keeps its last one.
    if (width > 0 && height > 0) Screen::SetSize(width, height, static_cast<float>(width) / windowWidth);
}

void Window::PumpEvents() {
    SdlInput::SyncTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        // This event covers resizing by the program as well as by the player. Measuring comes
        // first, so Screen has the new size when SdlInput gets the event.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
        SdlInput::Translate(event);
    }
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::Upload(TextureCache& textures) {
    std::vector<TextureCache::Texture>& wanted = textures.Textures();
    // Never shrinks, so the loop also reaches textures that the cache no longer has and destroys
    // them.
    gpuTextures.resize(std::max(gpuTextures.size(), wanted.size()));
    for (size_t i = 0; i < gpuTextures.size(); ++i) {
        SDL_Texture*& texture = gpuTextures[i];
        if (texture && (i >= wanted.size() || !HasSize(texture, wanted[i].Width, wanted[i].Height)))
            SDL_DestroyTexture(std::exchange(texture, nullptr));
        // A slot of zero width holds no texture; one left from before has just been destroyed, as
        // its size differs.
        if (i >= wanted.size() || wanted[i].Width == 0) continue;

        if (!texture) texture = CreateTexture(renderer, wanted[i].Width, wanted[i].Height);
        // Taking the uploads out of the cache sends each of them only once.
        for (const TextureCache::Upload& upload : std::exchange(wanted[i].Uploads, {})) {
            SDL_Rect area{upload.X, upload.Y, upload.Pixels.Width, upload.Pixels.Height};
            Require(SDL_UpdateTexture(texture, &area, upload.Pixels.Pixels.data(), area.w * 4) == 0,
                    "cannot fill a texture");
        }
    }
}

void Window::Draw(const DrawList& list, TextureCache& textures, Color background) {
    Upload(textures);
    // Clamps and rounds to the nearest byte: 0.5 becomes 128.
    auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer, byte(background.R), byte(background.G), byte(background.B), 255);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.Batches())
        DrawBatch(renderer, gpuTextures[batch.Texture], list, batch);
}

void Window::Present() {
    SDL_RenderPresent(renderer);
}

// Call it after Draw and before Present, since the renderer's contents are not defined once they
// have been presented.
Bitmap Window::Capture() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Bitmap picture(width, height);
    Require(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), width * 4) == 0,
            "cannot read the screen");
    return picture;
}
