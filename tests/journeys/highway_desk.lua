-- Holds, diagonal holds and every slide, with the keyboard and with the one finger that a mouse is.
local expect = require("support.expect")
local highway = require("support.highway")
local at, x, y = highway.at, highway.x, highway.y

local CHART = [[1,0,T,1  2,0,X   3,0,T,3,4  4,1,V  5,2,X   6,1,L  7,2,R  8,3,^   9,1,T,9  10,1,R]]
local function down(name) call("Engine.SetKey", name, true) end
local function up(name) call("Engine.SetKey", name, false) end

highway.dress()
highway.play(CHART .. " 11,0,T,12  11.5,3,T  12,0,X  13,2,T")
at(1) down("Z") at(2.1) up("Z")
-- A diagonal is played by rolling from key to key: first with the keys overlapping, then with a gap between them.
at(3) down("Z") at(3.4) down("X") at(3.7) up("Z")
at(4.5) up("X") at(4.5, 30) down("C") at(5.1) up("C")
at(6, -40) down("X") key("Left") at(6.3) up("X")
at(7, -40) down("C") key("Right") at(7.3) up("C")
at(8, -40) down("V") key("LeftShift") at(8.3) up("V")
at(9) down("X") at(10, -40) key("Right") at(10.3) up("X")
-- A tap beside a hold is no roll.
at(11) down("Z") at(11.5) key("V") at(12.1) up("Z")
at(13) key("D")
at(14)
expect.equal(highway.counts(), "6 0 0 8 0", "by keyboard, the judgments")

highway.play(CHART)
at(1) press(0, x(0), y) at(2.1) release(0)
at(3) press(0, x(0), y)
for step = 1, 20 do at(3 + step / 10) move(0, x(step / 10), y) end
at(5.1) release(0)
at(6, -40) highway.swipe(1, -14, 0)
at(7, -40) highway.swipe(2, 14, 0)
at(8, -40) highway.swipe(3, 0, 14)
at(9) press(0, x(1), y) at(10, -40) move(0, x(1) + 14, y) at(10.3) release(0)
at(11)
expect.equal(highway.counts(), "3 0 0 7 0", "by mouse, the judgments")
