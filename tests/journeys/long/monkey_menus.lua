-- services
local monkey = require("support.monkey")

local function in_folder(name)
    return function()
        set("GameState.Folder", monkey.pick({"Grace", "Sera", "Zadadu", "Hakuno", "Joker"}))
        monkey.load(name)
    end
end

monkey.roam("TitleScreen", 4, function() monkey.load("TitleScreen") end)
monkey.seasoned_player()
monkey.roam("FolderSelect", 5, function() monkey.load("FolderSelect") end)
monkey.roam("FancySongSelect", 8, in_folder("FancySongSelect"))
monkey.roam("OutfitSelect", 8, in_folder("OutfitSelect"))
monkey.roam("SongSelect", 1, function() monkey.load("SongSelect") end)
monkey.roam("DatabaseTrial", 1, function() monkey.load("DatabaseTrial") end)
