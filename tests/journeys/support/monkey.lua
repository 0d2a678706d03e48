-- A player who touches at random. Whatever fails in a callback meanwhile fails the journey.
local monkey = {}

math.randomseed(tonumber(os.getenv("MONKEY_SEED")) or 1)

local function pick(list) return list[math.random(#list)] end
local function anywhere() return {math.random(0, 540), math.random(0, 960)} end
local function some_control()
    local targets = call("Engine.TouchTargets")
    return #targets > 0 and pick(targets) or anywhere()
end

local function tap_at(places)
    for finger, place in ipairs(places) do press(finger, place[1], place[2]) end
    wait(math.random() * 0.08)
    for finger in ipairs(places) do release(finger) end
end

local function drag()
    local from, to = pick({anywhere, some_control})(), anywhere()
    press(0, from[1], from[2])
    local steps = math.random(2, 30)
    for step = 1, steps do
        wait(1 / 60)
        move(0, from[1] + (to[1] - from[1]) * step / steps, from[2] + (to[2] - from[2]) * step / steps)
    end
    release(0)
end

local gestures = {
    {50, function() tap_at({some_control()}) end},
    {12, function() tap_at({anywhere()}) end},
    {12, function() tap_at({some_control(), some_control()}) end},
    {5, function() tap_at({anywhere(), anywhere(), anywhere(), anywhere(), anywhere()}) end},
    {12, drag},
    {4, function() enter(pick({"Pip", "O'Brien", "<size=900>", "-12.5", "1e99", "歌姫", "{x}", " "})) end},
    {4, function() key(pick({"Return", "Escape", "Backspace", "Space", "A", "Z"})) end},
    {1, function() call("Engine.Pause", true) wait(0.1) call("Engine.Pause", false) end},
}

local function gesture()
    local roll = math.random(100)
    for _, entry in ipairs(gestures) do
        roll = roll - entry[1]
        if roll <= 0 then
            entry[2]()
            break
        end
    end
    wait(math.random() ^ 3 * 0.8)
end

-- Spends `minutes` of game time in the scene `name`, calling `enter_scene` whenever it has been left. Finding no way
-- out of it in half an hour is a failure.
function monkey.roam(name, minutes, enter_scene)
    local left, visits = minutes * 60, 0
    while left > 0 do
        enter_scene()
        wait_until(function() return scene() == name end, 5)
        local began = get("Engine.time")
        repeat
            gesture()
            if get("Engine.time") - began > 1800 then
                screenshot("stuck.png")
                error("found no way out of " .. name .. ": see stuck.png")
            end
        until scene() ~= name
        left, visits = left - (get("Engine.time") - began), visits + 1
        -- The next scene has to cope with how this one was left.
        for _ = 1, 8 do gesture() end
        wait(1)
    end
    print(("%s: left %d times in %d minutes"):format(name, visits, minutes))
end

function monkey.load(name)
    wait_until(function() return get("GameState.assetsLoaded") end, 5)
    call("GameState.Reset")
    call("Engine.LoadScene", name)
    wait(0.05)
end

-- A save with a name, the story's first chapters behind it and much to spend.
function monkey.seasoned_player()
    set("SaveManager.save.Username", "Monkey")
    set("SaveManager.save.JokerName", "Monkey")
    for chapter = 0, 2 do set(("SaveManager.save.Chapter%dProgress"):format(chapter), 4) end
    for _, character in ipairs({"Grace", "Sera", "Zadadu", "Hakuno"}) do
        call("Wardrobe.gainFolderEXP", character, 20000)
        for _, kind in ipairs({"Dust", "Bit", "Chip", "Gem"}) do call("Wardrobe.addDrops", {[character .. kind] = 300}) end
    end
    call("Wardrobe.saveWardrobeData")
end

monkey.pick = pick
return monkey
