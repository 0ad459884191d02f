-- Counts from 0 to 1,000,000: one addition and one comparison of the number's text a turn.
local i = 0
while true do
    i = i + 1
    if tostring(i) == "1000000" then break end
end
print(i)
