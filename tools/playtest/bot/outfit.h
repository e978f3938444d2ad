#pragma once

namespace playtest {

class Driver;

/// Who sets out, where to, and with what.
struct Outfit {
    static constexpr int heroes = 4, stages = 18, grades = 6, reinforcements = 12, levels = 45;

    int hero = 0;
    int stage = 0;
    int gear = 0;       ///< the grade of all eight pieces; 0 keeps the hero's first weapon
    int reinforce = 0;  ///< of every piece
    int runes = 0;      ///< the account level, with every rune point spent; 0 spends none
};

/// In the lobby: makes the record that of a player who has reached the stage, and starts the run.
/// This alone is not done by touch.
void set_out(Driver& driver, const Outfit& outfit);

}  // namespace playtest
