-- Changes the settings, the save record and the wardrobe; save.2.lua finds them again after a restart.
call("GameState.loadSettings")
call("Wardrobe.loadOutfitData")

set("GameState.MusicVolume", 80)
call("GameState.saveSettings")

set("SaveManager.save.Username", "Ada")
set("SaveManager.save.songRecords.poler1", {Grade = "S_PLUS", BestVerseStar = {"GOLD", "CLEAR"}})
call("Wardrobe.addDrops", {GraceDust = 12})
assert(call("Wardrobe.changeCharacter", "Sera"))
call("Wardrobe.saveWardrobeData")
