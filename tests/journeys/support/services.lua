-- Steers the services of a journey that runs under with_services.py.
local folder = assert(os.getenv("VERSEFALL_SERVICES"), "this journey must run under with_services.py")

local function replace(name, text)
    local path = folder .. "/" .. name
    local file = assert(io.open(path .. ".new", "w"))
    file:write(text)
    file:close()
    assert(os.rename(path .. ".new", path))
end

local services = {arcade_key = os.getenv("VERSEFALL_ARCADE_KEY")}

-- Network time runs on from this many seconds since 1970, or is gone with "down". The game sees it at once.
function services.set_time(time)
    replace("time", time)
    set("TimeManager.lastRequestTime", -999)
end

-- How the web host treats the next requests: "up", "down", "rubbish" or "hang".
function services.set_host(mode)
    replace("host", mode)
end

return services
