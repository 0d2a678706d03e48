#pragma once

#include <string>

#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"

namespace vf {

/// A line of the outfit table, whose PW runs from 100 to 529. `ranks` are HP, ATK, SPC and TEC.
inline std::string TableLine(const std::string& identity, const std::string& ranks = "3,3,3,3") {
    return identity + ",100,529," + ranks + ",sprite,0,0,0,0,artist\n";
}

/// A first launch, with a wardrobe loaded from a table of the tests' own.
class SmallWardrobe : public FreshGame {
protected:
    SmallWardrobe() { Wardrobe::loadOutfitData(table); }

    static Outfit& Get(const std::string& name) { return *Wardrobe::FirstOutfitNamed(name); }

    static Outfit& Wear(const std::string& name) {
        Wardrobe::setTempOutfit(Get(name).character, name);
        return Wardrobe::Outfit();
    }

    const std::string table = TableLine("Grace,RTORVE Stage G,Defiance") + TableLine("Sera,RTORVE Stage S,Composure") +
                              TableLine("Zadadu,RTORVE Stage Z,Rebirth") + TableLine("Hitori,Black Heart,Vim") +
                              TableLine("Grace,Plain,Nostalgia", "0,3,0,2") + TableLine("Joker,Mask,Sad Honking") +
                              TableLine("Zadadu,Nuclear Drip,Reactor") + TableLine("Grace,Divine Judgment,Divinity");
};

}  // namespace vf
