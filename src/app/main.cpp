#include "app/launch.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/render/window.h"

int main(int argc, char** argv) {
    using namespace vf;
    const auto run = [](const Arguments&) {
        Window::Open("Versefall");
        Audio::Open(Audio::Output::Device);
        Engine::Run();
    };
    return Launch(argc, argv, {.description = "Versefall: a rhythm game and a bullet-hell duel.", .run = run});
}
