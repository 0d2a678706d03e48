-- A player with two hands. One plays the chart; the other dodges what is in sight, at a human pace and with no bursts.
local highway = require("support.highway")
local player = {}

local FRAME = 1 / 60
local STEERING_FINGER = 15
local SWIPES = { [4] = { -20, 0 }, [5] = { 20, 0 }, [6] = { 0, 20 } } -- by note type, in pixels a frame
local PUMP, MINE = 8, 9
local WRONG_ANSWER = 0

local DOCK = { 0, 3.18 }
local HAND_SPEED = 5 -- units a second
local THINKING_FRAMES = 6
local FORESIGHT = 0.9 -- seconds
local CLEARANCE = 0.22 -- from the avatar's middle to the edge of a danger
local SLASH_RUN_UP, SLASH_SPEED, SLASH_NOTICE = 0.35, 9, 0.55

-- The hand on the notes

-- What the fingers do and when, in order.
local function gestures_for(notes)
    local gestures, finger = {}, 0
    local function add(time, action, ...) gestures[#gestures + 1] = { time = time, action = action, finger, ... } end

    for _, note in ipairs(notes) do
        if note.prev < 0 and note.iType ~= PUMP and note.iType ~= MINE and note.isCorrect ~= WRONG_ANSWER then
            finger = (finger + 1) % STEERING_FINGER
            add(note.fTime - (SWIPES[note.iType] and 2 * FRAME or 0), press, highway.x(note.iCol), highway.y)
            while note.next >= 0 do
                local following = notes[note.next + 1]
                add((note.fTime + following.fTime) / 2, move, highway.x(following.iCol), highway.y)
                note = following
            end
            local swipe = SWIPES[note.iType]
            if swipe then add(note.fTime, move, highway.x(note.iCol) + swipe[1], highway.y + swipe[2]) end
            add(note.fTime + 3 * FRAME, release)
        end
    end
    table.sort(gestures, function(a, b) return a.time < b.time end)
    return gestures
end

-- The hand that steers

local function length(x, y) return math.sqrt(x * x + y * y) end

-- How near the origin comes to a point that starts at (x, y) and moves by (dx, dy).
local function nearest(x, y, dx, dy)
    local share = math.max(0, math.min(1, -(x * dx + y * dy) / (dx * dx + dy * dy + 1e-9)))
    return length(x + dx * share, y + dy * share)
end

local function intrusion(danger, distance) return math.max(0, danger.radius + CLEARANCE - distance) end

local function bullet_risk(bullet, from, to, seconds)
    local x, y, vx, vy = bullet.at[1], bullet.at[2], bullet.velocity[1], bullet.velocity[2]
    local onTheWay = nearest(x - from[1], y - from[2], vx * seconds - to[1] + from[1], vy * seconds - to[2] + from[2])
    local onceThere = nearest(x + vx * seconds - to[1], y + vy * seconds - to[2], vx * FORESIGHT, vy * FORESIGHT)
    return intrusion(bullet, onTheWay) + intrusion(bullet, onceThere)
end

local function laser_risk(laser, from, to)
    local risk = 0
    for share = laser.hurts and 0.125 or 1, 1, 0.125 do
        local x, y = from[1] + (to[1] - from[1]) * share, from[2] + (to[2] - from[2]) * share
        risk = risk + intrusion(laser, nearest(laser.at[1] - x, laser.at[2] - y, laser.reach[1], laser.reach[2]))
    end
    return risk
end

local function risk_of(dangers, from, to)
    local risk, seconds = 0, length(to[1] - from[1], to[2] - from[2]) / HAND_SPEED
    for _, danger in ipairs(dangers) do
        local isLaser = danger.reach[1] ~= 0 or danger.reach[2] ~= 0
        risk = risk + (isLaser and laser_risk(danger, from, to) or bullet_risk(danger, from, to, seconds))
    end
    return risk
end

-- The safest place to head for, and of equally safe ones the nearest to `wish`.
local function choose_goal(at, wish)
    local dangers = call("Lookout.Dangers", at[2] + 4.5) or {}
    if risk_of(dangers, at, wish) == 0 then return wish end
    local best, lowest
    for x = -2.4, 2.41, 0.2 do
        for y = 2.1, 5.2, 0.3 do
            local detour = length(x - wish[1], y - wish[2]) + length(x - at[1], y - at[2]) / 2
            local cost = 100 * risk_of(dangers, at, { x, y }) + detour
            if not best or cost < lowest then best, lowest = { x, y }, cost end
        end
    end
    return best
end

local function next_slash()
    local first
    for _, slash in ipairs(call("Lookout.Slashes") or {}) do
        if slash.secondsLeft < (first and first.secondsLeft or SLASH_NOTICE) then first = slash end
    end
    return first
end

local function along(slash, distance)
    local angle = math.rad(slash.angle)
    return { slash.at[1] + distance * math.cos(angle), slash.at[2] + distance * math.sin(angle) }
end

local function steer(hand, goal, speed)
    local dx, dy = goal[1] - hand.at[1], goal[2] - hand.at[2]
    local share = math.min(1, speed * FRAME / (length(dx, dy) + 1e-9))
    hand.at = { hand.at[1] + dx * share, hand.at[2] + dy * share }
    local isHome = goal == DOCK and share == 1
    if not isHome then
        (hand.down and move or press)(STEERING_FINGER, hand.at[1] * 100 + 270, hand.at[2] * 100)
    elseif hand.down then
        release(STEERING_FINGER)
    end
    hand.down = not isHome
end

local function dodge(hand, frame)
    local slash = next_slash()
    if slash and slash.secondsLeft < 2 * FRAME then return steer(hand, along(slash, 2), SLASH_SPEED) end
    if frame % THINKING_FRAMES == 0 then
        hand.goal = choose_goal(hand.at, slash and along(slash, -SLASH_RUN_UP) or DOCK)
    end
    steer(hand, hand.goal, HAND_SPEED)
end

function player.play_until(is_over)
    local gestures, done = gestures_for(get("GameState.CurrentChart.noteData")), 0
    local hand, frame = { at = DOCK }, 0
    while not is_over() do
        local now = get("GameState.CurrentTime") + FRAME
        while gestures[done + 1] and gestures[done + 1].time <= now do
            done = done + 1
            gestures[done].action(table.unpack(gestures[done]))
        end
        dodge(hand, frame)
        frame = frame + 1
        wait(FRAME)
    end
    for finger = 0, STEERING_FINGER do release(finger) end
end

return player
