#pragma once
// One window of the live view on the screen: the panel windows placed in it
// are drawn from their pictures, the rest of it black.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "simhost/detail/sdl_objects.h"
#include "simhost/element_paint.h"
#include "simhost/live_layout.h"

namespace simhost {

class LiveWindow {
  public:
    // Throws HostError when SDL cannot make the window.
    LiveWindow(const std::string& title, int width, int height);

    uint32_t id() const { return SDL_GetWindowID(window_.get()); }
    int width() const { return width_; }
    int height() const { return height_; }
    void setTitle(const std::string& title);

    // Draws each placed window's picture (pictures[i] for placed[i]) into the
    // frame not yet on the screen.
    void draw(const std::vector<PlacedWindow>& placed,
              const std::vector<const WindowPicture*>& pictures);
    // The drawn frame as it will be shown, 0xFFRRGGBB.
    WindowPicture readPixels();
    // Puts the drawn frame on the screen.
    void present();

  private:
    SDL_Texture* texture(size_t window, int width, int height);

    int width_, height_;
    detail::SdlWindowPtr window_;
    detail::SdlRendererPtr renderer_;
    std::map<size_t, detail::SdlTexturePtr> textures_;  // per panel window
};

}  // namespace simhost
