#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/assets/assets.h"
#include "platform/render/texture.h"

namespace vf {

Pixels Pixels::FromPng(const std::string& path) {
    const std::string file = Assets::Read(path);
    Pixels pixels;
    uint8_t* decoded = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(file.data()),
                                             static_cast<int>(file.size()), &pixels.width, &pixels.height, nullptr, 4);
    if (!decoded) throw std::runtime_error(path + " is not a picture");
    pixels.bytes.assign(decoded, decoded + pixels.width * pixels.height * 4);
    stbi_image_free(decoded);

    for (uint8_t *texel = pixels.bytes.data(), *end = texel + pixels.bytes.size(); texel != end; texel += 4)
        if (texel[3] != 255)
            for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    return pixels;
}

void Pixels::SavePng(const std::string& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, bytes.data(), width * 4))
        throw std::runtime_error("cannot write " + file);
}

}  // namespace vf
