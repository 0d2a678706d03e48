-- The dog's attacks leave its head free for long enough to be petted, even on OVERLOAD.
local avatar = require("support.avatar")
local expect = require("support.expect")
local songs = require("support.songs")

songs.start("parhelion", "OVERLOAD", false)
set("GameManager.autoplay", true)
avatar.wait_for_gates()
avatar.steer(0, 8.7)
wait(8)
avatar.expect_at(0, 8.7)
expect.equal(get("GameState.DanmakuHits"), 0, "the hits taken")
