-- Every game of the minigame stage can be won by touch on every difficulty, and is lost when left alone.
local stage = require("support.minigame")

for level in ipairs(stage.LEVELS) do
    for _, play in ipairs { stage.win, stage.neglect } do
        stage.start(level)
        for _, game in ipairs(stage.games) do
            stage.jump(game.from)
            play(game, level)
        end
    end
end
