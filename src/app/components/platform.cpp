/*
 * Registers the components of the platform layer, which the game's own folders build on: sound,
 * bullets, input, the novel player, physics, rendering, services, text, tweens, interface and
 * video. Each call takes the types of one header or of a few related ones, nearly in the order of
 * the includes, which makes it easy to check one list against the other.
 */
#include "app/components.h"
#include "platform/audio/audio_source.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/desk_fingers.h"
#include "platform/locale/localized_sprite.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/novel/stage/novel_stage.h"
#include "platform/novel/ui/choice_panel.h"
#include "platform/novel/ui/novel_ui.h"
#include "platform/novel/ui/variable_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "platform/services/ad_service.h"
#include "platform/services/browser.h"
#include "platform/services/local_account.h"
#include "platform/text/label.h"
#include "platform/tween/idle_motion.h"
#include "platform/ui/button.h"
#include "platform/ui/desk_only.h"
#include "platform/ui/desk_wording.h"
#include "platform/ui/image.h"
#include "platform/ui/key_row.h"
#include "platform/ui/pop_in.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/video/video_player.h"

namespace vf {

void RegisterPlatform() {
    Registry::Add<AudioSource>();
    Registry::Add<DanmakuManager>();
    Registry::Add<Engine>();
    Registry::Add<DeskFingers>();
    // The class is SpriteLocalizer, though its header is localized_sprite.h.
    Registry::Add<SpriteLocalizer>();
    // The whole novel player in one call, from seven headers spread over novel/ and its script/,
    // stage/ and ui/ folders.
    Registry::Add<Novel, ScriptPlayer, NovelStage, NovelAudio, NovelUI, ChoicePanel, VariableTrigger>();
    // Both shapes are registered by their own names; the collider.h header has no entry called
    // Collider here.
    Registry::Add<CircleCollider, BoxCollider>();
    Registry::Add<RigidBody>();
    // ScreenEffect has no header of its own name.
    Registry::Add<Camera, ScreenEffect>();
    Registry::Add<LineRenderer>();
    Registry::Add<MeshRenderer>();
    Registry::Add<ParticleSystem>();
    // Canvas, Group and Mask are listed with Renderer, as no include is named after them.
    Registry::Add<Renderer, Canvas, Group, Mask>();
    Registry::Add<SpriteAnimator>();
    Registry::Add<SpriteRenderer>();
    Registry::Add<AdService, AdScreen>();
    Registry::Add<Browser>();
    Registry::Add<LocalAccount>();
    Registry::Add<Label>();
    Registry::Add<IdleMotion>();
    // Control and Toggle likewise stand beside Button.
    Registry::Add<Control, Button, Toggle>();
    Registry::Add<Image>();
    Registry::Add<PopIn>();
    // The one call out of step with the includes, since it gathers three types whose headers
    // aren't next to each other.
    Registry::Add<DeskOnly, DeskWording, KeyRow>();
    Registry::Add<ScrollView>();
    Registry::Add<TextField>();
    Registry::Add<VideoPlayer>();
}

}  // namespace vf
