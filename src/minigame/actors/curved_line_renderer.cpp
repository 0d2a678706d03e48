/*
 * Fits a curve through the template's points, then overwrites those points with samples of it for
 * drawing.
 */
#include "minigame/actors/curved_line_renderer.h"

#include "platform/scene/describe.h"

namespace vf {

void CurvedLineRenderer::Describe(Schema<CurvedLineRenderer>& s) {
    s.Base<LineRenderer>();
    s.Field("lineSegmentSize", &CurvedLineRenderer::lineSegmentSize);
    s.Operation("GetPointOnLine", &CurvedLineRenderer::GetPointOnLine);
}

void CurvedLineRenderer::GameplayInit() {
    curve = SmoothCurve(points);
    EndAt(1);
}

// Samples the stored curve and not the drawn points, so a shortened line can grow again.
void CurvedLineRenderer::EndAt(float t) { points = curve.Sample(lineSegmentSize, t); }

}  // namespace vf
