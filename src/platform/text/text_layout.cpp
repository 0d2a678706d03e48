#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include <linebreak.h>

namespace vf {
namespace {

// In ems. They put capitals, digits and kanji in the middle of a line.
constexpr float kAscent = 0.99f;
constexpr float kDescent = 0.26f;
/// The part of a line's height that holds no ink, and so may stick out of a box.
constexpr float kLeading = kAscent + kDescent - 1;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr int kFitSearchSteps = 7;
constexpr int kBalanceSearchSteps = 10;

/// A shaped glyph, measured in the label's units before fitting.
struct Cell {
    GlyphId id;
    char32_t character;
    uint32_t run;
    Vec2 offset;
    float width;
    float spacing;
    bool mayBreakAfter;
};

/// The cells from `begin` up to `end`.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
    float depth = 0;  ///< From the top of the text down to the baseline.
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0, 0};
};

bool IsBlank(char32_t character) { return character <= U' ' || character == U'\u3000'; }

std::vector<char> FindBreaks(const std::u32string& characters) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> codes(characters.begin(), characters.end());
    // The library takes U+FFFF for the end of the text, and aborts when more follows.
    std::ranges::replace(codes, 0xFFFFu, 0xFFFDu);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "en", breaks.data());
    return breaks;
}

std::vector<Cell> Measure(const StyledText& text, const LayoutOptions& options) {
    const std::vector<char> breaks = options.wrap ? FindBreaks(text.characters) : std::vector<char>();
    std::vector<Cell> cells;
    cells.reserve(text.characters.size());
    for (uint32_t run = 0; run < text.runs.size(); ++run) {
        const auto& [begin, end, style] = text.runs[run];
        const std::u32string_view characters = std::u32string_view(text.characters).substr(begin, end - begin);
        for (const ShapedGlyph& glyph : ShapeText(options.font, characters)) {
            const float natural = glyph.advance * style.size;
            const float width = style.cellWidth > 0 ? style.cellWidth : natural;
            cells.push_back({
                .id = glyph.id,
                .character = characters[glyph.character],
                .run = run,
                .offset = {glyph.xOffset * style.size + (width - natural) / 2, glyph.yOffset * style.size + style.rise},
                .width = width,
                .spacing = style.spacing + options.spacing,
                .mayBreakAfter = options.wrap && breaks[begin + glyph.character] <= LINEBREAK_ALLOWBREAK,
            });
        }
    }
    return cells;
}

/// Fills lines with measured cells; fitting asks for the same text at several widths.
class LineBreaker {
public:
    LineBreaker(const StyledText& text, std::span<const Cell> cells, float lineSpacing)
        : text(text), cells(cells), lineSpacing(lineSpacing) {}

    Block Break(float maxWidth) const {
        Block block;
        for (size_t begin = 0; begin < cells.size(); begin = block.lines.back().end) {
            Line line = NextLine(begin, maxWidth);
            for (size_t i = line.begin; i < line.end; ++i)
                line.fontSize = std::max(line.fontSize, text.runs[cells[i].run].style.size);
            line.depth = kAscent * line.fontSize;
            if (!block.lines.empty()) {
                const Line& above = block.lines.back();
                line.depth = above.depth + (kDescent * above.fontSize + line.depth) * lineSpacing;
            }
            block.size = {std::max(block.size.x, line.width), line.depth + kDescent * line.fontSize};
            block.lines.push_back(line);
        }
        return block;
    }

    /// Whether each line but the last ends where the text may break, rather than inside a word too long for it.
    bool BreaksOnlyBetweenWords(const Block& block) const {
        return std::all_of(block.lines.begin(), block.lines.end() - 1,
                           [&](const Line& line) { return cells[line.end - 1].mayBreakAfter; });
    }

private:
    /// Spaces hang over the edge where a line is wrapped, but count where the text itself ends one.
    Line NextLine(size_t begin, float maxWidth) const {
        Line line{begin, begin};
        Line atLastBreak = line;
        float pen = 0;
        float inkWidth = 0;
        for (size_t i = begin; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            if (cell.character == U'\n') return {begin, i + 1, line.width};
            const float right = pen + cell.width;
            if (!IsBlank(cell.character)) {
                if (right > maxWidth && i > begin) return atLastBreak.end == begin ? line : atLastBreak;
                inkWidth = right;
            }
            line = {begin, i + 1, std::max(inkWidth, std::min(right, maxWidth))};
            if (cell.mayBreakAfter) atLastBreak = {begin, i + 1, inkWidth};
            pen = right + cell.spacing;
        }
        return line;
    }

    const StyledText& text;
    std::span<const Cell> cells;
    float lineSpacing;
};

/// The largest scale, at most 1, at which the block lies inside the box.
float ScaleToFit(const Block& block, Vec2 box) {
    const float inkHeight = block.size.y - kLeading * block.lines.front().fontSize;
    float scale = 1;
    if (box.x > 0 && block.size.x > box.x) scale = box.x / block.size.x;
    if (box.y > 0 && inkHeight > box.y) scale = std::min(scale, box.y / inkHeight);
    return scale;
}

/// Smaller text wraps differently, so wrapped text is fitted by a search over scales.
std::pair<Block, float> Arrange(const LineBreaker& breaker, const LayoutOptions& options) {
    const bool wraps = options.wrap && options.box.x > 0;
    Block block = breaker.Break(wraps ? options.box.x : kUnbounded);
    if (!options.fit) return {std::move(block), 1};
    float fitting = ScaleToFit(block, options.box);
    if (!wraps || fitting == 1) return {std::move(block), fitting};

    float tooLarge = 1;
    for (int step = 0; step < kFitSearchSteps; ++step) {
        const float scale = (fitting + tooLarge) / 2;
        Block candidate = breaker.Break(options.box.x / scale);
        if (ScaleToFit(candidate, options.box) >= scale) {
            block = std::move(candidate);
            fitting = scale;
        } else {
            tooLarge = scale;
        }
    }
    return {std::move(block), fitting};
}

/// The narrowest breaking of `block`'s text, at most `width` wide, that takes no more lines, so that they come out of
/// even lengths and the last is no lone word.
Block Balance(const LineBreaker& breaker, Block block, float width) {
    const size_t lines = block.lines.size();
    float fits = width, tooNarrow = 0;
    for (int step = 0; step < kBalanceSearchSteps; ++step) {
        const float narrower = (fits + tooNarrow) / 2;
        Block candidate = breaker.Break(narrower);
        if (candidate.lines.size() <= lines && breaker.BreaksOnlyBetweenWords(candidate)) {
            block = std::move(candidate);
            fits = narrower;
        } else {
            tooNarrow = narrower;
        }
    }
    return block;
}

/// 0, a half or 1: how much of an extent lies before the anchor.
float AnchorShare(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

TextLayout LayOutText(StyledText text, const LayoutOptions& options) {
    TextLayout layout{.text = std::move(text)};
    if (layout.text.characters.empty()) return layout;
    const std::vector<Cell> cells = Measure(layout.text, options);
    if (cells.empty()) return layout;
    const LineBreaker breaker(layout.text, cells, options.lineSpacing);
    auto [block, scale] = Arrange(breaker, options);
    if (options.balance && options.wrap && block.lines.size() > 1) {
        // The width is read before the block is handed over.
        const float width = options.box.x > 0 ? options.box.x / scale : block.size.x;
        block = Balance(breaker, std::move(block), width);
    }

    layout.scale = scale;
    layout.size = block.size * scale;
    layout.left = -layout.size.x * AnchorShare(options.align);
    layout.glyphs.reserve(cells.size());
    const float top = block.size.y * AnchorShare(options.valign);
    for (const Line& line : block.lines) {
        const auto lineIndex = static_cast<uint32_t>(layout.lines.size());
        Vec2 pen(-line.width * AnchorShare(options.align), top - line.depth);
        layout.lines.push_back({pen.y * scale, line.fontSize * scale});
        for (const Cell& cell : std::span(cells).subspan(line.begin, line.end - line.begin)) {
            const Vec2 start = (pen + cell.offset) * scale;
            if (cell.character != U'\n') pen.x += cell.width + cell.spacing;
            layout.glyphs.push_back({cell.id, cell.character, cell.run, lineIndex, start, pen.x * scale});
        }
    }
    return layout;
}

}  // namespace vf
