-- How the benchmarks set up their battles: videos and music decoded on their own threads, as in the window, a player
-- named so that the menus let them through, the Grace folder, autoplay, and no damage.
return function()
    set("Engine.decodeVideosAhead", true)
    set("Engine.decodeSoundAhead", true)
    set("SaveManager.save.Username", "Bench")
    call("SaveManager.SaveData")
    set("GameState.Folder", "Grace")
    set("GameState.autoplay", true)
    set("GameState.invuln", true)
end
