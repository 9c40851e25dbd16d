// The input length guard's counting: key presses make lines, and past a number of lines each
// key press brings the warning. The window and the web page count with this same code.
#pragma once

#include <cstdint>
#include <limits>

namespace zirbolese::guardia {

inline constexpr int tastiPerRiga = 46;
inline constexpr int righeConsentite = 6;

// Counts one key press into the two counters (Enter, `invio`, also ends a line); true when the
// warning is due. Past the largest count the warning simply goes on.
constexpr bool contaTasto(std::int16_t& caratteri, std::int16_t& righe, bool invio) noexcept {
    const auto aggiungiRiga = [&righe] {
        if (righe < std::numeric_limits<std::int16_t>::max())
            ++righe;
    };
    if (++caratteri == tastiPerRiga) {
        caratteri = 0;
        aggiungiRiga();
    }
    if (invio)
        aggiungiRiga();
    return righe > righeConsentite;
}

} // namespace zirbolese::guardia
