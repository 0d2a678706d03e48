-- Assertions that say what they saw.
local expect = {}

function expect.equal(actual, wanted, what)
    if actual ~= wanted then
        error(("%s is %s, not %s"):format(what or "the value", tostring(actual), tostring(wanted)), 2)
    end
end

function expect.near(actual, wanted, tolerance, what)
    if not (math.abs(actual - wanted) <= tolerance) then
        error(("%s is %s, not %s give or take %s"):format(what or "the value", actual, wanted, tolerance), 2)
    end
end

function expect.shown(path)
    if not get(path .. "/Object.visible") then error(path .. " is hidden", 2) end
end

function expect.hidden(path)
    if get(path .. "/Object.visible") then error(path .. " is shown", 2) end
end

return expect
