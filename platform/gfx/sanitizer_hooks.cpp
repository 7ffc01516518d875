// The font configuration library leaks a few bytes while it parses its
// configuration files; that is not ours to fix, so leak checks skip it.
// The live view's SDL and the X and message-bus libraries under it keep
// blocks for the process's life the same way.
// GCC names AddressSanitizer with a macro, clang (the fuzz build) with a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PLATFORM_ADDRESS_SANITIZER)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libSDL2\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n";
}
#endif
