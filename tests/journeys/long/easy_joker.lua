-- A player who hits and dodges by touch survives every EASY chart of the folder.
require("support.songs").survive("joker")
