#pragma once

#include <string>

#include "core/chart/song.h"
#include "platform/scene/component.h"

namespace vf {

class Label;

/// The song's title, its difficulty and rating in that difficulty's colour, and its artist.
std::string TickerTextOf(const Song& song, Difficulty difficulty);

/// Two copies of the song's credits that follow each other leftwards through a window, a short gap apart.
class Ticker final : public Component {
public:
    static void Describe(Schema<Ticker>& s);

    /// Writes the credits, and places them shortly after.
    void initTicker();
    void UpdateTicker();

private:
    /// In the ticker's units.
    float TextWidth() const;
    Routine FixTickerPos();

    Ref<Label> tickerText, tickerText2;
    RoutineHandle placement;
};

}  // namespace vf
