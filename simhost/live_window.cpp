#include "simhost/live_window.h"

#include <cmath>

#include "simhost/host_error.h"

namespace simhost {

LiveWindow::LiveWindow(const std::string& title, int width, int height)
    : width_(width), height_(height) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   width, height, SDL_WINDOW_SHOWN));
    if (!window_) throw HostError("simhost view: cannot open a window: " + detail::sdlError());
    // The pictures are composed by the processor and mostly shown 1:1: SDL's
    // software renderer hands them to the window with one copy, where a GL
    // renderer without a graphics card (Xvfb, remote desktops) draws them
    // again through its own rasteriser at several times the cost. The
    // user's SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    // Else SDL would present the software renderer's frame through GL again.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) {
        throw HostError("simhost view: cannot draw in a window: " + detail::sdlError());
    }
}

void LiveWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

SDL_Texture* LiveWindow::texture(size_t window, int width, int height) {
    detail::SdlTexturePtr& t = textures_[window];
    if (!t) {
        t.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, width, height));
    }
    return t.get();
}

void LiveWindow::draw(const std::vector<PlacedWindow>& placed,
                      const std::vector<const WindowPicture*>& pictures) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (size_t i = 0; i < placed.size() && i < pictures.size(); ++i) {
        const WindowPicture& pic = *pictures[i];
        SDL_Texture* t = texture(placed[i].window, pic.width, pic.height);
        // A texture SDL could not make leaves its window black.
        if (!t) continue;
        SDL_UpdateTexture(t, nullptr, pic.pixels.data(), pic.width * 4);
        const SDL_Rect to{placed[i].x, placed[i].y,
                          static_cast<int>(std::floor(pic.width * placed[i].scale)),
                          static_cast<int>(std::floor(pic.height * placed[i].scale))};
        SDL_RenderCopy(renderer_.get(), t, nullptr, &to);
    }
}

WindowPicture LiveWindow::readPixels() {
    WindowPicture pic;
    SDL_GetRendererOutputSize(renderer_.get(), &pic.width, &pic.height);
    pic.pixels.assign(static_cast<size_t>(pic.width) * pic.height, 0);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pic.pixels.data(),
                             pic.width * 4) != 0) {
        throw HostError("simhost view: cannot read the window back: " + detail::sdlError());
    }
    for (uint32_t& p : pic.pixels) p |= 0xFF000000u;
    return pic;
}

void LiveWindow::present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace simhost
