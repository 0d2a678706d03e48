-- With the song at one and a half times its speed, the grab and the first finale can still be won by touch on every
-- difficulty, and are still lost when left alone. The grab is won with the same touches as at the usual speed.
local expect = require("support.expect")
local stage = require("support.minigame")

local FASTER = "PentaAccel"
-- A longer frame step lands a jump a little shorter, so these runs keep Right held for a moment into their first jump.
local FINALE1_PLANS = {
    "900.5:A 905.05:R 908.5:RA 908.65:A 919.1:R 920.2:RA 924.75:-",
    "900.55:R 904:RA 904.1:A 912.3:R 913.5:RA 917.45:- 922.75:RA 925.25:- 929:RA 931.25:- 932.5:RA",
    "900.5:R 902.5:RA 904.75:- 914.25:RA 916.5:- 916.75:RA 920:- 926.5:RA 928.75:- 929:RA",
    "900.5:R 902:RA 906.75:- 913.8:RA 916.45:- 919.05:RA 922:- 924.55:RA 927.05:- 927.5:RA 930.15:L 930.45:A " ..
    "932.25:R 932.5:RA 935.5:- 937:A",
}
local finale1 = setmetatable({ win = function(level) stage.follow(FINALE1_PLANS[level], 940) end },
    { __index = stage.games.finale1 })

for level in ipairs(stage.LEVELS) do
    for _, play in ipairs { stage.win, stage.neglect } do
        stage.start(level, FASTER)
        expect.equal(get("GameState.MusicRate"), 1.5, "the music rate")
        for _, game in ipairs { stage.games.grab, finale1 } do
            stage.jump(game.from - 8)
            stage.till(game.from)
            play(game, level)
        end
    end
end
