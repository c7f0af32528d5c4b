/*
 * Finds out at run time whether the window system can tell the back buffer's age or copy parts of
 * it to the window, and returns closures that do so. The two public functions check SDL's
 * renderer, video driver and current context, then turn to a builder for EGL or GLX, which looks
 * up the entry points and checks the extension list. An empty function means no at each stage, so
 * a caller must test the result before calling it. Lookups and extension checks happen once per
 * closure, while the display and drawable are asked for again at each call.
 */
#include "engine/render/buffer_age.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The few entry points needed, looked up through SDL so that nothing links to a windowing library.
namespace egl {
using Display = void*;
using Surface = void*;
using Int = std::int32_t;
constexpr Int EXTENSIONS = 0x3055;
constexpr Int DRAW = 0x3059;
constexpr Int BUFFER_AGE = 0x313D;
}  // namespace egl

namespace glx {
using Display = void;
using Drawable = unsigned long;
using Context = void*;
constexpr int SCREEN = 0x800C;
constexpr int BACK_BUFFER_AGE = 0x20F4;
}  // namespace glx

// Compares whole words, as a substring search would also accept a longer name that contains the
// wanted one. A null list holds no words. In "ab abc" the search for "abc" compares 0 to 2, moves
// start to 3, and matches 3 to 6.
bool HasWord(const char* list, std::string_view word) {
    if (!list) return false;
    const std::string_view words(list);
    for (std::size_t start = 0; start < words.size();) {
        // The last word has no space after it, so find gives npos. Without the min, npos + 1 would
        // wrap to 0 and the loop would start over without end.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

template <class Function>
Function* Find(const char* name) {
    // The cast checks nothing: the signature in the template argument must match the real
    // function's. A name that is not found gives null, which callers test.
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

std::function<int()> EglReader() {
    auto* currentDisplay = Find<egl::Display()>("eglGetCurrentDisplay");
    auto* currentSurface = Find<egl::Surface(egl::Int)>("eglGetCurrentSurface");
    auto* querySurface = Find<unsigned(egl::Display, egl::Surface, egl::Int, egl::Int*)>("eglQuerySurface");
    auto* queryString = Find<const char*(egl::Display, egl::Int)>("eglQueryString");
    if (!currentDisplay || !currentSurface || !querySurface || !queryString) return {};
    egl::Display display = currentDisplay();
    // EGL has a current display only while one of its contexts is current, so this also turns away
    // a context that came from elsewhere.
    if (!display || !currentSurface(egl::DRAW)) return {};
    const char* extensions = queryString(display, egl::EXTENSIONS);
    if (!HasWord(extensions, "EGL_EXT_buffer_age") && !HasWord(extensions, "EGL_KHR_partial_update")) return {};
    return [=] {
        egl::Int age = 0;
        egl::Display now = currentDisplay();
        egl::Surface surface = now ? currentSurface(egl::DRAW) : nullptr;
        // A failed query returns 0 (EGL_FALSE) and is reported as age 0, the same as unknown
        // contents.
        if (!surface || querySurface(now, surface, egl::BUFFER_AGE, &age) == 0) return 0;
        return static_cast<int>(age);
    };
}

// The current drawable, through the entry points that every use of GLX here needs.
struct Glx {
    // Looked up when a Glx is constructed. The closures below copy the struct, and with it just
    // the pointers.
    glx::Display* (*currentDisplay)() = Find<glx::Display*()>("glXGetCurrentDisplay");
    glx::Drawable (*currentDrawable)() = Find<glx::Drawable()>("glXGetCurrentDrawable");

    // Whether the current context's screen offers the extension.
    bool Offers(const char* extension) const {
        auto* currentContext = Find<glx::Context()>("glXGetCurrentContext");
        auto* queryContext = Find<int(glx::Display*, glx::Context, int, int*)>("glXQueryContext");
        auto* queryExtensions = Find<const char*(glx::Display*, int)>("glXQueryExtensionsString");
        // The two members are tested here too, so Current may call them unchecked, but only after
        // Offers has returned true.
        if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !queryExtensions) return false;
        glx::Display* display = currentDisplay();
        glx::Context context = currentContext();
        int screen = 0;
        if (!display || !context || !currentDrawable()) return false;
        queryContext(display, context, glx::SCREEN, &screen);
        return HasWord(queryExtensions(display, screen), extension);
    }

    // Empty when there is none now.
    std::optional<std::pair<glx::Display*, glx::Drawable>> Current() const {
        glx::Display* display = currentDisplay();
        const glx::Drawable drawable = display ? currentDrawable() : 0;
        if (!drawable) return std::nullopt;
        return std::pair(display, drawable);
    }
};

std::function<int()> GlxReader() {
    const Glx glx;
    auto* queryDrawable = Find<void(glx::Display*, glx::Drawable, int, unsigned*)>("glXQueryDrawable");
    // A pointer alone proves little, since GLX may return one for a function the driver lacks. The
    // extension list decides.
    if (!queryDrawable || !glx.Offers("GLX_EXT_buffer_age")) return {};
    return [=] {
        // glXQueryDrawable returns nothing, so an age left at 0 is the only sign that it gave no
        // answer.
        unsigned age = 0;
        const auto current = glx.Current();
        if (!current) return 0;
        queryDrawable(current->first, current->second, glx::BACK_BUFFER_AGE, &age);
        return static_cast<int>(age);
    };
}

std::function<void(const std::vector<PixelRect>&)> GlxCopier(SDL_Window* window) {
    const Glx glx;
    auto* copy = Find<void(glx::Display*, glx::Drawable, int, int, int, int)>("glXCopySubBufferMESA");
    if (!copy || !glx.Offers("GLX_MESA_copy_sub_buffer")) return {};
    return [=](const std::vector<PixelRect>& areas) {
        const auto current = glx.Current();
        if (!current) return;
        int width = 0, height = 0;
        // Read at each call, because the flip below depends on the present height.
        SDL_GL_GetDrawableSize(window, &width, &height);
        // From the bottom left, as OpenGL counts.
        for (const PixelRect& area : areas) {
            // With a height of 600, an area at y 10 that is 20 high starts 570 rows from the
            // bottom.
            copy(current->first, current->second, area.x, height - area.y - area.h, area.w, area.h);
        }
    };
}

}  // namespace

std::function<void(const std::vector<PixelRect>&)> SubBufferCopier(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device, &info) != 0 || std::string_view(info.name) != "opengl") return {};
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
    // The copy is a GLX function, so a context that SDL was told to make through EGL is turned
    // away.
    if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) == SDL_TRUE) return {};
    SDL_Window* window = SDL_RenderGetWindow(device);
    if (!window || SDL_GL_GetCurrentWindow() != window || !SDL_GL_GetCurrentContext()) return {};
    auto copy = GlxCopier(window);
    if (!copy) return {};
    return [window, copy = std::move(copy)](const std::vector<PixelRect>& areas) {
        if (SDL_GL_GetCurrentWindow() == window) copy(areas);
    };
}

// SDL does not say whether its OpenGL context came through EGL or GLX, and a function looked up through one may be a
// stub of the other, so the video driver tells which is asked.
std::function<int()> BufferAgeReader(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device, &info) != 0) return {};
    const std::string_view renderer = info.name;
    if (renderer != "opengl" && renderer != "opengles2") return {};
    const std::string_view video = SDL_GetCurrentVideoDriver();
    // It draws into a pixel buffer, which a swap leaves as it is.
    if (video == "offscreen") return [] { return 1; };
    SDL_Window* window = SDL_RenderGetWindow(device);
    if (!window || SDL_GL_GetCurrentWindow() != window || !SDL_GL_GetCurrentContext()) return {};

    std::function<int()> read;
    // On X11 without forced EGL, an opengles2 renderer matches neither inner branch, and the
    // result stays empty.
    if (video == "x11") {
        if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) == SDL_TRUE) {
            read = EglReader();
        } else if (renderer == "opengl") {
            read = GlxReader();
        }
    } else if (video == "wayland" || video == "kmsdrm" || video == "android") {
        read = EglReader();
    }
    // Wrapping an empty reader would give a function that passes the caller's test for emptiness
    // and throws when called.
    if (!read) return {};
    // Another window's context may be current by the time it is read.
    return [window, read = std::move(read)] { return SDL_GL_GetCurrentWindow() == window ? read() : 0; };
}
