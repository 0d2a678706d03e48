/*
 * Turns a run of points into a quad for each segment, where neighbours meet in the same two
 * corners at their joint. Draw measures the whole line first and then walks it again, so that
 * width, colour and the sprite's place follow the distance travelled and not the number of points.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

/// From a joint to the band's left edge, for a half width of 1.
Vec2 Mitre(Vec2 before, Vec2 joint, Vec2 after) {
    constexpr float kShortestProjection = 0.4f;  // keeps a sharp corner from growing a spike
    const Vec2 in = Normalized(joint - before), out = Normalized(after - joint);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the turn keeps the band's width through a corner: a right
    // angle gives 1 / 0.707, about 1.41. The lower limit of 0.4 caps this at 2.5 half widths.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), kShortestProjection});
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& s) {
    s.Base<Renderer>();
    s.Field("points", &LineRenderer::points);
    s.Field("worldSpace", &LineRenderer::worldSpace);
    s.Field("loop", &LineRenderer::loop);
    s.Field("width", &LineRenderer::width);
    s.Field("endWidth", &LineRenderer::endWidth);
    s.Field("endColor", &LineRenderer::endColor);
    s.Field("sprite", &LineRenderer::sprite);
    s.Field("repeats", &LineRenderer::repeats);
    s.Field("scroll", &LineRenderer::scroll);
}

void LineRenderer::Draw(DrawList& list) {
    // A loop has one segment more, from the last point back to the first: four points make four
    // segments, or three when open.
    const int count = static_cast<int>(points.size()), segments = loop ? count : count - 1;
    if (count < 2) return;
    // Takes indexes just outside the range, which the joints at both ends ask for. With four
    // points, -1 is point 3 in a loop and point 0 on an open line.
    const auto point = [&](int i) { return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    float length = 0;
    for (int i = 0; i < segments; ++i) length += glm::distance(point(i), point(i + 1));
    // All points coincide, and the division by the length below would fail.
    if (length == 0) return;

    const Affine toWorld = worldSpace ? Affine() : Owner().ToWorld();
    const Rect uv = DrawList::UvOf(sprite);
    Vertex* quads = list.AddQuads(DrawList::TextureOf(sprite), segments);
    float travelled = 0;
    for (int i = 0; i <= segments; ++i) {
        const float t = travelled / length, u = t * repeats + scroll;
        const Vec2 side = Mitre(point(i - 1), point(i), point(i + 1)) * (Lerp(width, endWidth.value_or(width), t) / 2);
        const PackedColor paint = list.Paint(Lerp(color, endColor.value_or(color), t));
        const Vertex right{toWorld * (point(i) - side), uv.At({u, 0}), paint};
        const Vertex left{toWorld * (point(i) + side), uv.At({u, 1}), paint};
        // A joint closes the quad before it and opens the one after. Joint 1 fills vertices 1 and
        // 2 of the first quad, then 4 and 7, the left end of the second.
        if (i > 0) quads[i * 4 - 3] = right, quads[i * 4 - 2] = left;
        if (i < segments) quads[i * 4] = right, quads[i * 4 + 3] = left;
        travelled += glm::distance(point(i), point(i + 1));
    }
}

}  // namespace vf
