#include "platform/novel/novel.h"

#include <stdexcept>

#include "platform/novel/novel_ui.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

NovelUI& FindUI(std::string_view name) {
    for (const Ref<NovelUI>& ui : World::Root().AllInChildren<NovelUI>())
        if (ui->Owner().name == name) return *ui;
    throw std::runtime_error("there is no story UI '" + std::string(name) + "'");
}

}  // namespace

void Novel::Shutdown() { Variables().Clear(); }

StoryVariables& Novel::Variables() {
    static StoryVariables variables;
    return variables;
}

void Novel::ShowUI(std::string_view name) { FindUI(name).SetVisible(true); }
void Novel::HideUI(std::string_view name) { FindUI(name).SetVisible(false); }

}  // namespace vf
