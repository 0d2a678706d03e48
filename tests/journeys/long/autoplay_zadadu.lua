-- Every chart of the folder plays itself to the end without a script error or a miss, and clears each verse.
require("support.songs").autoplay("zadadu")
