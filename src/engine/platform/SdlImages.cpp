/*
 * Decodes PNG and SVG bytes into the engine's RGBA images and writes such images to PNG files.
 * Both decoders wrap the bytes in an SDL stream, let SDL_image draw a surface, and leave ToImage
 * to convert, copy and free it. Failures come back as an empty optional or as false, not as
 * exceptions.
 */
#include "engine/platform/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

// Takes the surface over: converts it to RGBA bytes and frees it.
std::optional<Image> ToImage(SDL_Surface* surface) {
    // The decoders pass their result on unchecked, so a failed load arrives here as null.
    if (surface == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);  // R, G, B, A bytes
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may exceed width times 4, while the
    // image is packed: 3 pixels take exactly 12 bytes.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            image.rgba.data() + row * static_cast<std::size_t>(y),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y,
            row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream, which the decoders turn into no image.
SDL_RWops* Reader(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<Image> SdlImageDecoder::DecodePng(std::string_view bytes) {
    SDL_RWops* source = Reader(bytes);
    if (source == nullptr) return std::nullopt;
    // This loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_Surface* surface = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    return ToImage(surface);
}

std::optional<Image> SdlImageDecoder::DecodeSvg(std::string_view bytes, int width, int height) {
    // The library leaks what it read when the text holds no drawing at all, so that is refused here.
    if (width <= 0 || height <= 0 || bytes.find("<svg") == std::string_view::npos) return std::nullopt;
    SDL_RWops* source = Reader(bytes);
    if (source == nullptr) return std::nullopt;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    return ToImage(surface);
}

// The surface borrows the image's pixels without copying them; the const_cast only satisfies SDL's
// signature, and freeing the surface leaves the pixels alone.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    if (image.empty()) {
        if (error != nullptr) *error = "the image is empty";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved && error != nullptr) *error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
