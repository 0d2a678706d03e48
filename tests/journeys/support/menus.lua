-- Steps through the first screens, for journeys that start at the title.
local menus = {}

-- Until `name` is the scene and its gates have opened.
function menus.arrive(name)
    wait_until(function() return scene() == name and not get("GameState.GatesClosed") end, 8)
end

function menus.title_is_shown() return get("Artwork/Group.alpha") == 1 end

function menus.skip_opening()
    wait_until(function() return get("TitleScreen.cursedPreheatCheck") and get("VideoPlayer.time") > 1.1 end, 5)
    tap("Start")
    wait_until(menus.title_is_shown, 2)
end

-- From a launch to the folder select, as a player who has been through the prologue.
function menus.enter_free_play()
    menus.skip_opening()
    if get("SaveManager.save.Username") == "" then
        set("SaveManager.save.Username", "Tester")
        call("SaveManager.SaveData")
    end
    tap("Start")
    menus.arrive("FolderSelect")
end

-- Keeps a finger on an object for so many seconds.
function menus.hold(path, seconds)
    local place = call("Engine.ScreenPosition", path)
    press(0, place[1], place[2])
    wait(seconds)
    release(0)
    wait(0.05)
end

-- Takes NAME.en.png and NAME.ja.png. `refresh` redraws what the screen words only when it is opened.
function menus.screenshots(name, refresh)
    for _, language in ipairs({"ja", "en"}) do
        set("Engine.locale", language)
        if refresh then refresh() end
        wait(0.3)
        screenshot(name .. "." .. language .. ".png")
    end
end

return menus
