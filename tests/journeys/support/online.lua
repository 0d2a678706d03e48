-- Steps in the options screen's cloud pane.
local expect = require("support.expect")

local online = {}

function online.busy() return get("Options/Blocker/Object.visible") or get("UploadBlocker/Object.visible") end

-- Taps a button, waits for the screen to be free again, and checks what the status line then says.
function online.use(button, status)
    set("GameState.debugMessage", "")
    wait(0.05)
    tap("CloudPane/" .. button)
    wait(0.1)
    wait_until(function() return not online.busy() end, 20)
    wait(0.05)
    expect.equal(text("CloudPane/Status"), status, "the status after " .. button)
end

function online.read_file(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end

return online
