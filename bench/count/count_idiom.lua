-- Counts from 0 to 1,000,000 as Lua's users write it: a numeric for loop.
local n = 0
for i = 1, 1000000 do n = i end
print(n)
