-- Builds a text of 100,000 characters from 10,000 fields "item<n>;" (n = 10001 to 20000),
-- then takes it apart again from the front with find and sub. Lua's strings cannot grow:
-- its way to build a long text is a table of pieces joined once.
local pieces = {}
for n = 1, 10000 do
    pieces[#pieces + 1] = "item" .. (10000 + n) .. ";"
end
local t = table.concat(pieces)
local length = #t
local sum = 0
while #t > 0 do
    local p = t:find(";", 1, true)
    sum = sum + tonumber(t:sub(5, p - 1))
    t = t:sub(p + 1)
end
print(length .. " " .. sum)
