/*
 * Opens SDL's video subsystem for a wrapper's lifetime and reports SDL's last error, falling back
 * to fixed words when SDL leaves it empty.
 */
#include "simhost/detail/sdl_objects.h"

#include "simhost/host_error.h"

namespace simhost::detail {

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw HostError("simhost view: cannot open a window: " + sdlError());
    }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "no reason given";
}

}  // namespace simhost::detail
