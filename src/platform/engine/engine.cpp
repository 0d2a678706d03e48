/*
 * Publishes the engine's settings and operations through a schema, and fixes the order of work
 * within a frame and at shutdown. Step moves the clocks and hands over to StepScene, which takes
 * the scene from input through physics and updates to the freeing of destroyed objects. The
 * subsystems are reached by static calls, so what ties them together here is the sequence of those
 * calls.
 */
#include "platform/engine/engine.h"

#include "platform/audio/audio.h"
#include "platform/base/detached.h"
#include "platform/engine/frame_cost.h"
#include "platform/input/input.h"
#include "platform/input/input_source.h"
#include "platform/locale/locale.h"
#include "platform/physics/physics.h"
#include "platform/render/atlas_page.h"
#include "platform/render/draw_queue.h"
#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/time/time.h"
#include "platform/tween/timeline.h"
#include "platform/ui/pointers.h"
#include "platform/video/video_player.h"

namespace vf {

void Engine::Describe(Schema<Engine>& s) {
    s.Field("timeScale", &Time::scale);
    s.Field("decodeVideosAhead", &VideoPlayer::decodeAhead);
    s.Field("decodeSoundAhead", &Audio::decodeAhead);
    s.Property("lateSoundSamples", &Audio::LateSamples);
    s.Field("preloadPictures", &AtlasPage::preloading);
    s.Property("time", &Time::Real);
    s.Property("locale", &Locale::Current, [](const std::string& code) { Locale::Select(code); });
    s.Property("atDesk", &InputSource::AtDesk, &InputSource::SetAtDesk);
    s.Property("dataFolder", [] { return DataFolder().string(); });
    s.Operation("LoadScene", &Scenes::Load);
    // Answers with the new object's path, so the caller holds text and not a reference.
    s.Operation("Instantiate", [](Template what, Ref<Object> parent) { return what.Instantiate(parent).Path(); });
    s.Operation("Exists", [](std::string_view path) { return static_cast<bool>(World::Find(path)); });
    s.Operation("ScreenPosition", [](Ref<Object> object) { return ToScreen(*object).origin; });
    s.Operation("TouchTargets", &Pointers::Targets);
    s.Operation("SetKey", [](Key key, bool down) { Input::SetKey(key, down); });
    s.Operation("Pause", &World::NotifyPause);
    s.Operation("MeasureFrame", &MeasureFrame);
    s.Operation("RecordSound", &Audio::Record);
}

void Engine::Step(double seconds, Moment moment) {
    Time::Advance(seconds);
    Audio::Advance(seconds);
    StepScene(moment);
}

// Moves no clock itself; time and audio advance only in Step.
void Engine::StepScene(Moment moment) {
    // Comes before input and updates, so that a pending load does not swap the scene in the middle
    // of this frame's work.
    Scenes::ApplyPendingLoad();

    Input::BeginFrame(moment);
    Pointers::Step();
    // The count is taken once and may be zero or more than one. Fixed updates and physics
    // alternate: three due steps run both three times, each physics step following its own fixed
    // updates.
    for (int steps = Time::TakeFixedSteps(); steps > 0; --steps) {
        World::RunFixedUpdates();
        Physics::Step(Time::kFixedStep);
    }
    // Starts run before updates but after the fixed steps of the same frame.
    World::RunStarts();
    World::RunUpdates();
    Routines::Step();
    Tweens::Step();
    // Late updates see what the updates, routines and tweens of this frame have done.
    World::RunLateUpdates();
    // Comes last, so objects destroyed during the frame are freed only when its passes are over.
    World::FreeDestroyed();
}

void Engine::Shutdown() {
    // Quit is announced first, while the scene, routines and tweens still exist.
    World::NotifyQuit();
    Routines::StopAll();
    Tweens::KillAll();
    Scenes::Unload();
    // The threads that feed others end first, and the window with its context last. The threads that nobody waits
    // for, network lookups and the decoders of videos that are gone, get a second; a lookup that takes longer is left
    // to the system's resolver.
    JoinDetached(std::chrono::seconds(1));
    Audio::Close();
    // Must precede closing the window, because releasing textures needs the graphics context.
    Sprite::ReleaseAll();
    Window::Close();
}

}  // namespace vf
