/*
 * Holds two fixed tables, song codes with their titles and style numbers with their names.
 * ArcadeSongs hands out the first as a view in table order, for the caller to walk;
 * ArcadeStyleName searches the second by number. Both tables last as long as the program, so what
 * is returned need not be copied.
 */
#include "results/leaderboard/arcade_songs.h"

#include <utility>

namespace vf {
namespace {

// Each row pairs a code with its title. The songs come first and the ten courses, course0 to
// course9, last; callers see this order.
constexpr ArcadeSong kSongs[] = {
    {"allegro", "Allegro Con Fuoco"},
    {"btnoise", "Static on the Balcony"},
    {"btverix", "Backstage Vertigo"},
    {"blood", "Red Ink Sonata"},
    {"dcac", "Alternating Hearts"},
    {"dsaf", "Dust Settles After Five"},
    {"destroy", "Strike the Set"},
    {"emphatic", "Underlined Twice"},
    {"entrance", "Enter, Stage Left"},
    {"fallen", "Where the Verses Land"},
    {"girl2", "The Understudy Returns"},
    {"hardcore", "Concrete Metronome"},
    {"inferno", "Footlight Furnace"},
    {"insomnia", "No Last Tram"},
    {"deadline", "Five Minutes to Curtain"},
    {"arc", "Carbon Arc Waltz"},
    {"torve", "Marquee with Missing Letters"},
    {"mad", "The Prompter Snaps"},
    {"multiverse", "A Thousand Opening Nights"},
    {"need", "One More Coin"},
    {"nightwing", "Moth in the Follow Spot"},
    {"last", "Closing Number"},
    {"odyssey", "The Long Way to Row Z"},
    {"ottama", "Jack-in-the-Pit"},
    {"prm", "Prism Rehearsal"},
    {"quicksilver", "Mercury Vapour Boulevard"},
    {"rave", "Five-Star Riot"},
    {"razor", "Splicing Block"},
    {"rebirth", "Second Act Sunrise"},
    {"reverse", "Applause, Rewound"},
    {"rhinos", "Stampede in the Stalls"},
    {"save", "Keep My Seat"},
    {"wolf", "Song of the Wolf"},
    {"starlight", "Pinholes in the Backcloth"},
    {"step", "Mind the Trapdoor"},
    {"tengu", "Long-Nosed Mask Parade"},
    {"toybox", "Prop Room After Hours"},
    {"ai", "The Pianola Dreams"},
    {"violet", "Lantern at Violet Hour"},
    {"yst", "Yesterday's Ticket Stub"},
    {"course0", "Green Course"},
    {"course1", "Blue Course"},
    {"course2", "Red Course"},
    {"course3", "White Course"},
    {"course4", "Black Course"},
    {"course5", "Bronze Course"},
    {"course6", "Silver Course"},
    {"course7", "Gold Course"},
    {"course8", "Platinum Course"},
    {"course9", "Ultimate Course"},
};

// The numbers have gaps, and 10 and 11 share a name, so a row's place says nothing of its number.
constexpr std::pair<int, std::string_view> kStyles[] = {
    {0, "DANCER"},         {2, "BLASTER"}, {4, "CRASH"},     {8, "MEGA"},       {10, "LIMIT BREAKER"},
    {11, "LIMIT BREAKER"}, {12, "PARRY"},  {14, "HARMONIC"}, {15, "SHATTERED"}, {17, "ZETA BLASTER"},
    {18, "ZETA CRASH"},    {19, "EXCEED"}, {99, "VARIOUS"},
};

}  // namespace

std::span<const ArcadeSong> ArcadeSongs() { return kSongs; }

// Style 4 gives "CRASH", while 3, which has no row, gives an empty view; a caller has to allow for
// that.
std::string_view ArcadeStyleName(int style) {
    for (const auto& [number, name] : kStyles)
        if (number == style) return name;
    return {};
}

}  // namespace vf
