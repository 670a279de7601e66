/*
 * Opens an SDL window or an offscreen surface with an OpenGL ES 3 context and runs the loop that
 * feeds, steps and shows the world. A pass of Run goes in a fixed order: waiting events go to
 * Input, the world steps, requests such as text entry go back to SDL, then the picture is drawn
 * and swapped. PictureArea is the shared measure for drawing, capture, pointer positions and text
 * placement, so these agree on where the picture lies inside the window. Capture reads what Draw
 * has just left in the back buffer, so no swap may come between the two.
 */
#include "engine/platform/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/input/pointer.h"
#include "engine/platform/gl_renderer.h"
#include "engine/world.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver never frees what its globals hold. While it stays loaded the leak checker can still reach that,
// and reports only our own leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace Engine {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.1f;
// SDL sizes a window by its inside, without decorations, so FitToDesktop keeps this much height
// back for them.
constexpr int kRoomForTitleBar = 56;

// Made before main runs, so that the first frame's line tells how long a start takes.
const auto kProgramStart = std::chrono::steady_clock::now();

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
};

// Reads SDL's last error, so call it before any further SDL call can replace that text.
std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Shrinks by one factor for both axes, which keeps the aspect, and never enlarges. A size of 1080
// x 1920 on a usable desktop of 1920 x 1080 has room.y = (1080 - 56) / 1920 = 0.533 and becomes
// 576 x 1024. If SDL cannot tell the bounds, the size stays as asked.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h - kRoomForTitleBar) / Vec2(size);
    return glm::round(Vec2(size) * std::min({1.0f, room.x, room.y}));
}

void HandleKey(const SDL_Keysym& key) {
    for (const auto& [code, meaning] : kKeys) {
        if (key.sym == code) Input::PressKey(meaning);
    }
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) {
        // SDL hands over the text's memory, which must go back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::Type(pasted.get());
    }
}

}  // namespace

// Four bytes a pixel, rows from the top: with a width of 10, pixel (3, 2) starts at byte 4 * (2 *
// 10 + 3) = 92. An index outside the buffer makes Pixels.at throw.
Color Screenshot::At(glm::ivec2 pixel) const {
    auto channel = [&](int index) { return Pixels.at(4 * (pixel.y * Size.x + pixel.x) + index) / 255.0f; };
    return {channel(0), channel(1), channel(2)};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    // The surface borrows Pixels instead of copying them, and saving only reads, hence the
    // const_cast. This format takes the bytes as red, green, blue and an ignored fourth on
    // little-endian machines, so the PNG has no transparency.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Size.x, Size.y, 32, 4 * Size.x,
                                           SDL_PIXELFORMAT_BGR888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw SdlError("cannot write " + path.string());
}

// size_ keeps the size asked for even if the window is made smaller, since PictureArea takes the
// aspect from it. A constructor that throws gets no destructor call, so the failing paths after
// SDL has started call Close themselves.
Display::Display(Kind kind, glm::ivec2 size, const std::string& title) : size_(size) {
    if (kind == Kind::Offscreen) {
        // Hints must be set before SDL starts its video part. The override priority beats an
        // SDL_VIDEODRIVER from the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would turn SIGINT and SIGTERM into quit events, which do nothing until
        // someone polls for them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open a window");
    // With no desktop SDL would quietly fall back to a window that nobody can see or close.
    if (kind == Kind::Window && !SDL_getenv("SDL_VIDEODRIVER") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        Close();
        throw std::runtime_error("cannot open a window: there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Quads are painted in list order, so no depth buffer is needed. These attributes take effect
    // only for windows and contexts made afterwards.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    if (kind == Kind::Window) size = FitToDesktop(size);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        // Taken before Close, whose SDL calls could change the error text.
        const auto error = SdlError("cannot draw with OpenGL ES 3");
        Close();
        throw error;
    }
    SDL_GL_SetSwapInterval(kind == Kind::Window);
    // Compiles shaders at once, so it needs the context that SDL_GL_CreateContext has just made
    // current.
    renderer_ = std::make_unique<GlRenderer>();
}

Display::~Display() { Close(); }

// Copes with a half-built display by skipping what is still null. The context goes before its
// window, and both before the video part. From the destructor this runs while renderer_ still
// exists, so destroying the renderer afterwards must not call OpenGL.
void Display::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// For a size_ of 800 x 600 in 1920 x 1080 pixels, zoom is (2.4, 1.8); the smaller one gives 1440 x
// 1080 with its corner at (240, 0). The lower bound of one pixel keeps ToScreen from dividing by
// zero.
Rect Display::PictureArea() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    const Vec2 zoom = Vec2(pixels) / Vec2(size_);
    const Vec2 size = glm::max(glm::round(Vec2(size_) * std::min(zoom.x, zoom.y)), 1.0f);
    const Vec2 corner = glm::floor((Vec2(pixels) - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 Display::ToScreen(int x, int y) const {
    int width = 1, pixel_width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    SDL_GL_GetDrawableSize(window_, &pixel_width, nullptr);
    const Rect area = PictureArea();
    // Window units become pixels first, as the two differ on dense displays; the half aims at the
    // middle of a unit. A point in the bars beside the picture gives a share below 0 or above 1,
    // so it lands outside the screen. SDL counts y downward, hence the flip.
    const Vec2 share = ((Vec2(x, y) + 0.5f) * (static_cast<float>(pixel_width) / width) - area.Min) / area.Size();
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

void Display::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Host().Quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state == SDL_PRESSED ? Input::Press
                                               : Input::Release)(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::Move(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::Scroll(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            Input::Type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            Input::Compose(event.edit.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key.keysym);
            break;
    }
}

// Both flags start true because SDL itself starts with the screen saver off and, on a desktop,
// text input on. The first pass can thus switch off what the game doesn't want.
void Display::FollowRequests() {
    // exchange stores the new value and returns the old, so this acts on a change alone, and the
    // member is already up to date inside the branch.
    if (std::exchange(keeping_awake_, Host().KeepAwake) != Host().KeepAwake) {
        keeping_awake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    const std::optional<Rect>& entry = Input::TextEntryArea();
    if (std::exchange(entering_text_, entry.has_value()) == entry.has_value()) return;
    if (!entry) return SDL_StopTextInput();

    const Rect area = PictureArea();
    // Entry areas count y upward, SDL downward, so the top edge Max.y becomes a distance from the
    // top.
    const glm::ivec2 corner = area.At(Vec2(entry->Min.x, Screen::kHeight - entry->Max.y) / Screen::Size());
    const glm::ivec2 size = entry->Size() / Screen::Size() * area.Size();
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Display::Run(World& world) {
    using Clock = std::chrono::steady_clock;
    auto last_frame = Clock::now(), due = last_frame;
    bool first_frame = true;
    while (!Host().Quit) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        const auto now = Clock::now();
        world.Step(std::min(std::chrono::duration<float>(now - std::exchange(last_frame, now)).count(), kLongestStep));
        FollowRequests();
        // A minimized window isn't drawn, but the world goes on stepping.
        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
            Draw();
            SDL_GL_SwapWindow(window_);
            if (std::exchange(first_frame, false)) {
                const auto since_start =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - kProgramStart);
                Kyth::Log::Info("the first frame is on screen {} ms after the start", since_start.count());
            }
        }
        // Counting from the last due time rather than from now keeps small oversleeps from adding
        // up; 60 frames a second add 16,666,666 ns. A late frame moves due up to now, so lost time
        // isn't made good by a burst of frames. The inner max guards against a rate of zero.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / std::max(Host().FrameRate, 1)), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

// The list is built for the picture's size alone; the renderer then shifts it by area.Min. Showing
// the result is left to the caller.
void Display::Draw() {
    const Rect area = PictureArea();
    list_.Build(area.Size());
    renderer_->Draw(list_, area.Min, static_cast<float>(Time::Now()));
    list_.Batches.clear();  // lets go of the textures
    glFinish();
}

Screenshot Display::Capture() {
    Draw();
    const Rect area = PictureArea();
    const glm::ivec2 corner = area.Min, size = area.Size();
    const std::size_t row_bytes = 4 * size.x;
    std::vector<std::uint8_t> upside_down(row_bytes * size.y);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upside_down.data());

    Screenshot shot{size};
    // OpenGL gives the bottom row first, so rows are copied from the end backward. The picture is
    // at least one pixel wide, so row_bytes is never zero and the loop ends.
    for (auto row = upside_down.end(); row != upside_down.begin(); row -= row_bytes) {
        shot.Pixels.insert(shot.Pixels.end(), row - row_bytes, row);
    }
    return shot;
}

}  // namespace Engine
