/*
 * Loads, saves and shrinks pictures of four bytes a texel, with rows packed end to end. FromPng
 * multiplies the colours by alpha, which Halved builds on: its plain average then keeps the colour
 * of transparent texels from bleeding into their neighbours.
 */
#include <algorithm>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/assets/assets.h"
#include "platform/render/texture.h"

namespace vf {

Pixels Pixels::FromPng(const std::string& path) {
    const std::string file = Assets::Read(path);
    Pixels pixels;
    // The final 4 asks for RGBA whatever the file holds, so the file's own channel count is not
    // needed.
    uint8_t* decoded = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(file.data()),
                                             static_cast<int>(file.size()), &pixels.width, &pixels.height, nullptr, 4);
    if (!decoded) throw std::runtime_error(path + " is not a picture");
    pixels.bytes.assign(decoded, decoded + pixels.width * pixels.height * 4);
    stbi_image_free(decoded);

    // Adding 127 rounds to the nearest byte: 200 at alpha 128 gives 25727 / 255, which is 100.
    // Opaque texels would not change and are skipped.
    for (uint8_t *texel = pixels.bytes.data(), *end = texel + pixels.bytes.size(); texel != end; texel += 4)
        if (texel[3] != 255)
            for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    return pixels;
}

void Pixels::SavePng(const std::string& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, bytes.data(), width * 4))
        throw std::runtime_error("cannot write " + file);
}

Pixels Pixels::Halved() const {
    // An odd last row or column is dropped: a width of 5 becomes 2, made from columns 0 to 3. A
    // side of 1 stays 1.
    Pixels half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.bytes.resize(static_cast<size_t>(half.width) * half.height * 4);
    // A side of one texel has no second row or column to take in.
    const int right = width > 1 ? 4 : 0, below = height > 1 ? width * 4 : 0;
    uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* texel = &bytes[(2 * y * width + 2 * x) * 4];
            // Adding 2 before dividing by 4 rounds to the nearest, so 1, 1, 2 and 2 give 2.
            for (int channel = 0; channel < 4; ++channel, ++texel)
                *out++ = (texel[0] + texel[right] + texel[below] + texel[below + right] + 2) / 4;
        }
    }
    return half;
}

}  // namespace vf
