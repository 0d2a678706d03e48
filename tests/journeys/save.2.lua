local expect = require("support.expect")

call("GameState.loadSettings")
call("Wardrobe.loadOutfitData")

expect.equal(get("GameState.MusicVolume"), 80)
expect.equal(get("SaveManager.save.Username"), "Ada")
expect.equal(get("SaveManager.save.songRecords.poler1.Grade"), 5000)
expect.equal(get("SaveManager.save.songRecords.poler1.BestVerseStar")[2], 10)
expect.equal(call("Wardrobe.getItems", "GraceDust"), 12)
expect.equal(get("Wardrobe.Outfit.character"), "Sera")
