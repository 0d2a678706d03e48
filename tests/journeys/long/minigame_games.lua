-- Every game of the minigame stage can be won by touch on every difficulty, and is lost when left alone.
local stage = require("support.minigame")

for level in ipairs(stage.LEVELS) do
    for _, play in ipairs { stage.win, stage.neglect } do
        stage.start(level)
        for _, game in ipairs(stage.games) do
            -- Early enough for any of the boss's bullets to be gone.
            if stage.beat() < game.from - 8 then stage.jump(game.from - 8) end
            stage.till(game.from)
            play(game, level)
        end
    end
end
