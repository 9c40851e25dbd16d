// Prose-like Italian text for benchmarks: words, punctuation and a CR LF every 60-80 characters.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace bench {

// Returns exactly `lunghezza` UTF-16 units; zero gives an empty string.
inline std::u16string prosa(std::size_t lunghezza) {
    static constexpr std::array<std::u16string_view, 24> parole = {
        u"ciao",   u"amico", u"mio",   u"oggi",   u"andiamo", u"al",    u"mare", u"con",
        u"Elena",  u"e",     u"Marco", u"perché", u"la",      u"casa",  u"è",    u"sulla",
        u"strada", u"di",    u"Roma",  u"uno",    u"anno",    u"bello", u"il",   u"sole"};
    static constexpr std::array<std::u16string_view, 6> segni = {u" ",  u" ",  u" ",
                                                                 u", ", u". ", u"! "};
    // Fixed seed: equal lengths give equal text, run after run.
    std::mt19937 rng(2003);
    std::u16string testo;
    // The last word (up to 7) and separator (2) overshoot by at most 8, so 16 spare units avoid a
    // reallocation.
    testo.reserve(lunghezza + 16);
    std::size_t inizioRiga = 0;
    std::size_t rigaMassima = 60 + rng() % 21;
    while (testo.size() < lunghezza) {
        testo += parole[rng() % parole.size()];
        // Tested only after a whole word, so a limit of 80 can give 88: 79, a separator of 2, then
        // 7.
        if (testo.size() - inizioRiga >= rigaMassima) {
            testo += u"\r\n";
            inizioRiga = testo.size();
            rigaMassima = 60 + rng() % 21;
        } else {
            testo += segni[rng() % segni.size()];
        }
    }
    // Cuts the overshoot, perhaps mid-word or between CR and LF.
    testo.resize(lunghezza);
    return testo;
}

} // namespace bench
