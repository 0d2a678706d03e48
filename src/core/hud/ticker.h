#pragma once

#include <string>

#include "core/chart/song.h"
#include "platform/scene/component.h"

namespace vf {

class Label;

/// The song's title, its difficulty and rating in that difficulty's colour, and its artist.
std::string TickerTextOf(const Song& song, Difficulty difficulty);

/// Two copies of the song's credits that follow each other leftwards through a window.
class Ticker final : public Component {
public:
    static void Describe(Schema<Ticker>& s);

    void initTicker();
    void UpdateTicker();

private:
    Ref<Label> tickerText, tickerText2;
    /// A short text is followed at this distance, so that its copy never appears in plain view.
    float windowWidth = 0;
    float scrolled = 0;
};

}  // namespace vf
