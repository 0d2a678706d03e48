-- arguments: --scene SongSelect --data charts
-- Charts from the data folder.
local expect = require("support.expect")
local menus = require("support.menus")
local wheel = require("support.song_select")

local folder = get("Engine.dataFolder") .. "/"
local function read(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end
local function write(name, bytes)
    local file = assert(io.open(folder .. name, "wb"))
    file:write(bytes)
    file:close()
end
local function chart(title)
    return (read("../../assets/songs/syntax/chart.txt"):gsub("`title:[^\n]*", "`title:" .. title))
end

menus.arrive("SongSelect")
expect.equal(wheel.song(), "poler", "the song of an empty folder")

write("a.txt", chart("Alpha"))
write("a.ogg", read("../../assets/songs/syntax/audio.ogg"))
write("a3.ogg", read("../../assets/songs/true/audio.ogg"))
write("broken.txt", chart("Broken"):gsub("`chartrating:", "`chartrating:x"))
write("cursedlog.txt", chart("Log"))
write("starts.txt", chart("Starts"))
write("starts.wav", "not audio")
write("0.gmd", chart("Omega"))
tap("Reload")
for entry, title in ipairs({"Starts", "Omega", "Alpha", "Starts", "Omega"}) do
    expect.equal(text("Entry" .. entry - 1 .. "/Text"), title)
end
expect.equal(get("GameState.CurrentSongData.Boss"), "bosses/default")
tap("Down")
expect.equal(get("GameState.CurrentSongData.Boss"), "bosses/starts")
expect.equal(get("Screen/AudioSource.clip"), "songs/poler/audio")

tap("OVERLOAD")
tap("Up")
expect.equal(get("Screen/AudioSource.clip"), folder .. "a3.ogg")
tap("Up")
expect.equal(wheel.song(), "0.gmd")
tap("Down")
tap("EASY")

for _, case in ipairs({{"800", "500"}, {"-12.7", "-13"}, {"nan", "-13"}, {"5", "5"}}) do
    tap("OffsetField")
    for _ = 1, 4 do key("Backspace") end
    enter(case[1])
    key("Return")
    expect.equal(text("OffsetField/Label"), case[2])
end
expect.near(get("SaveManager.save.settings.GlobalOffset"), -0.045, 1e-6)
tap("Autoplay")
tap("Invulnerable")
menus.screenshots("developer")

tap("Start")
menus.arrive("RhythmGame")
wait_until(function() return get("GameState.VerseScore.0") > 0 end, 30)
expect.equal(get("GameState.CurrentSong.title"), "Alpha")
expect.equal(get("GameState.uglySongSelect"), true)
