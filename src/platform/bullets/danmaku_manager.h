#pragma once

#include <memory>
#include <vector>

#include "platform/bullets/bullet_set.h"
#include "platform/render/renderer.h"

namespace vf {

/// Moves and draws a scene's bulk bullets, which live in world space. Types that share an atlas share a draw call.
class DanmakuManager final : public Renderer {
public:
    static void Describe(Schema<DanmakuManager>& s);

    /// The one that woke last, or null.
    static Ref<DanmakuManager> Current() { return current; }

    /// The set is in play for as long as the caller keeps it.
    std::shared_ptr<BulletSet> CreateSet(const BulletType& type);
    const std::vector<std::shared_ptr<BulletSet>>& Sets() const { return sets; }
    int BulletCount() const;
    /// Where each bullet is, set by set.
    std::vector<Vec2> BulletPositions() const;

    void Advance(float seconds);
    void Draw(DrawList& list) override;

    /// The bullet field: a bullet ends when it leaves it.
    Rect bounds;
    bool paused = false;

private:
    /// After whatever fires.
    int Order() const override { return 500; }
    void OnWake() override { current = this; }
    void OnUpdate() override;

    static inline Ref<DanmakuManager> current;

    /// Largest first, so that no bullet hides a smaller one.
    std::vector<std::shared_ptr<BulletSet>> sets;
};

}  // namespace vf
