/*
 * Packs and unpacks data in memory with zlib. Both compressors reserve the worst-case size, write
 * in one go and cut the string to what was used. Inflate cannot know its output size, so it works
 * chunk by chunk under the caller's limit.
 */
#include "platform/codec/compression.h"

#include <array>
#include <climits>
#include <new>

#include <zlib.h>

#include "platform/base/owned.h"

namespace vf {

std::string Deflate(std::string_view bytes) {
    // Goes in as the room available and comes back as the bytes written.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    const int status = compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    if (status != Z_OK) throw std::bad_alloc();  // The output always fits, so only memory can have run out.
    stream.resize(size);
    return stream;
}

std::string Gzip(std::string_view bytes) {
    // Adding 16 to the window bits asks zlib for a gzip wrapper instead of its own.
    constexpr int kGzipWindowBits = 15 + 16, kMemoryLevel = 8;
    z_stream state{};
    if (deflateInit2(&state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    // Ends the stream on every way out from here, including exceptions. It is declared only after
    // the initialisation has succeeded.
    const Owned<z_stream, deflateEnd> cleanUp(&state);
    std::string stream(deflateBound(&state, bytes.size()), '\0');
    state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    state.avail_in = bytes.size();
    state.next_out = reinterpret_cast<Bytef*>(stream.data());
    state.avail_out = stream.size();
    // The bound fits the whole stream, so one call finishes it.
    if (deflate(&state, Z_FINISH) != Z_STREAM_END) throw std::bad_alloc();
    stream.resize(state.total_out);
    return stream;
}

std::optional<std::string> Inflate(std::string_view stream, size_t maxBytes) {
    z_stream state{};
    if (stream.size() > UINT_MAX || inflateInit(&state) != Z_OK) return std::nullopt;
    const Owned<z_stream, inflateEnd> cleanUp(&state);
    state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    state.avail_in = stream.size();

    std::string bytes;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // Z_OK means there is more to do. A complete stream ends the loop with Z_STREAM_END; damaged
    // or cut-off input ends it with an error status.
    while (status == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        status = inflate(&state, Z_NO_FLUSH);
        const size_t produced = chunk.size() - state.avail_out;
        // Checked before appending, so bytes never exceeds maxBytes and the subtraction cannot
        // wrap. With a limit of 20000 and 16384 bytes held, the next chunk may add 3616.
        if (produced > maxBytes - bytes.size()) return std::nullopt;
        bytes.append(chunk.data(), produced);
    }
    // Input left over after the end of the stream also counts as a failure.
    if (status != Z_STREAM_END || state.avail_in != 0) return std::nullopt;
    return bytes;
}

}  // namespace vf
