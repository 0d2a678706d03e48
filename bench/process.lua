-- What the benchmark scripts read of their own process.
local process = {}

function process.resident_megabytes()
    local status = assert(io.open("/proc/self/status"))
    local kilobytes = status:read("*a"):match("VmRSS:%s*(%d+)")
    status:close()
    return kilobytes / 1024
end

return process
