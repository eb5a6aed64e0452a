// Starts the toolkit once for a whole test program, as the program's entry does.
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/controls/DuiToolkit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Registered as a global environment, so gtest runs SetUp once before the first test; if
// ToolkitStartup fails, the assertion fails the environment and the tests do not run.
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(ToolkitStartup()); }
};

// The constant only triggers registration during static initialisation; gtest takes ownership of
// the environment object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

} // namespace

std::span<const std::uint8_t> TestPng() {
    static constexpr std::uint8_t kBytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9D, 0x74, 0x66, 0x1A, 0x00,
        0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x0C, 0x19,
        0xFE, 0x03, 0x49, 0x20, 0x60, 0x00, 0xB2, 0x1A, 0x80, 0x00, 0x00, 0xA5, 0x79, 0x0C, 0xF6, 0x6E, 0xFC,
        0x35, 0x9E, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
    };
    // The array has static storage, so the returned span stays valid for the whole program.
    return kBytes;
}

std::vector<std::uint8_t> MakeBmp(int width, int height,
                                  const std::function<std::uint32_t(int x, int y)>& rgb) {
    // Each row is padded to a multiple of four bytes: width 3 gives 9 bytes, rounded up to 12,
    // while width 4 gives exactly 12.
    const int stride = (width * 3 + 3) & ~3;
    const std::uint32_t pixelBytes = std::uint32_t(stride * height);
    // The 54 bytes are the 14-byte file header plus the 40-byte info header; the zero fill leaves
    // compression, resolution and palette counts at 0.
    std::vector<std::uint8_t> file(54 + pixelBytes, 0);
    // Fields are written little-endian, as BMP stores them.
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        file[at] = std::uint8_t(v);
        file[at + 1] = std::uint8_t(v >> 8);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, std::uint32_t(file.size()));
    put32(10, 54); // pixels follow the two headers
    put32(14, 40); // BITMAPINFOHEADER
    put32(18, std::uint32_t(width));
    // The negative height is stored as its two's-complement 32-bit value.
    put32(22, std::uint32_t(-height)); // negative: rows top-down
    put16(26, 1);                      // planes
    put16(28, 24);                     // bits per pixel
    put32(34, pixelBytes);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = rgb(x, y);
            // With width 3 the stride is 12, so pixel (2, 1) starts at 54 + 12 + 6 = 72.
            const std::size_t at = 54 + std::size_t(y) * std::size_t(stride) + std::size_t(x) * 3;
            file[at] = std::uint8_t(c);           // blue
            file[at + 1] = std::uint8_t(c >> 8);  // green
            file[at + 2] = std::uint8_t(c >> 16); // red
        }
    return file;
}

std::vector<std::uint8_t> MakeGif(const std::vector<std::uint32_t>& colours, const std::vector<int>& delays,
                                  int size) {
    // The 89a signature is needed for the graphic control extension that carries each frame's
    // delay.
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
    auto put16 = [&](int v) {
        gif.push_back(std::uint8_t(v));
        gif.push_back(std::uint8_t(v >> 8));
    };
    put16(size);
    put16(size);
    // 0xF1 sets the table flag, colour resolution 7 and size field 1, giving 2^(1+1) = 4 entries.
    gif.push_back(0xF1); // a global colour table of 4 entries (2 bits)
    gif.push_back(0);    // background colour index
    gif.push_back(0);    // no aspect ratio
    for (std::size_t i = 0; i < 4; ++i) {
        // Missing colours pad the table with black.
        const std::uint32_t c = i < colours.size() ? colours[i] : 0;
        gif.insert(gif.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
    }
    // Frame f fills every pixel with table index f, so only the first four colours become frames.
    for (std::size_t f = 0; f < colours.size() && f < 4; ++f) {
        // Graphic control extension: the frame's delay.
        gif.insert(gif.end(), {0x21, 0xF9, 0x04, 0x00});
        // The delay is in hundredths of a second; frames without a delay get 0.
        put16(f < delays.size() ? delays[f] : 0);
        // Writes transparent index 0, which is unused because the packed byte above sets no
        // transparency, and then ends the extension.
        gif.insert(gif.end(), {0x00, 0x00});
        // Image descriptor: the whole canvas, no local colour table.
        gif.push_back(0x2C);
        put16(0);
        put16(0);
        put16(size);
        put16(size);
        gif.push_back(0);
        // LZW with 2-bit pixels: 3-bit codes throughout, because a clear code
        // follows every two pixels before the table could grow.
        gif.push_back(2);
        std::vector<int> codes;
        const int pixels = size * size;
        // For size 4 there are 16 pixels, which make 8 groups of clear plus two pixels, or 24
        // codes; adding the end code gives 25 codes × 3 bits = 75 bits, or 10 bytes. An odd pixel
        // count leaves one pixel in the last group.
        for (int p = 0; p < pixels; p += 2) {
            codes.push_back(4); // clear
            codes.push_back(int(f));
            if (p + 1 < pixels)
                codes.push_back(int(f));
        }
        codes.push_back(5); // end of information
        std::vector<std::uint8_t> data;
        unsigned bits = 0;
        int count = 0;
        // Codes are packed least significant bit first, as GIF LZW requires.
        for (int code : codes) {
            bits |= unsigned(code) << count;
            count += 3;
            while (count >= 8) {
                data.push_back(std::uint8_t(bits));
                bits >>= 8;
                count -= 8;
            }
        }
        // Flushes the leftover bits; the unused high bits stay zero.
        if (count > 0)
            data.push_back(std::uint8_t(bits));
        // Image data goes out in sub-blocks of at most 255 bytes, each preceded by its length.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            gif.push_back(std::uint8_t(n));
            gif.insert(gif.end(), data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + n));
        }
        // A zero-length sub-block ends the frame's data.
        gif.push_back(0); // block terminator
    }
    gif.push_back(0x3B); // trailer
    return gif;
}
