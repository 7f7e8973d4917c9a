// What the progression and the direction programs share outside their
// windows: the refusal of the house systems whose houses are all equal, and
// the message that says so.
#pragma once

#include <string_view>

// House systems 0..8 have unequal houses; the moved charts are computed only
// for them.
inline constexpr int kFirstEqualHouseSystem = 9;
inline bool Unequal_House_System(int system) { return system >= 0 && system < kFirstEqualHouseSystem; }

inline constexpr std::string_view kEqualHousesRefused =
    "   Расчеты ведутся только для неравнодомных систем домов. Выберите неравнодомную систему домов   ";
