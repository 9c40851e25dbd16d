// The Italian dictionary's decisions on the words with two origins, made once from Debian's
// hunspell-it 1:7.5.0-1: the decoder looks here instead of loading hunspell, as long as the
// dictionary found is that one (DizionarioItaliano checks its files' sizes and checksums), and
// the web page, which has no dictionary, always does. Standard C++ only.
//
// A word V + "sta" that begins with a vowel comes from V by the vowel rule or from "t" + V + "s"
// by the consonant rule; the consonant origin wins when the dictionary knows it and not V. So
// the decisions that differ from the fixed rule are the dictionary's words of the form
// "t" + V + "s" whose V it does not know: these. tests/cli/decisioni.sh checks them against
// the installed dictionary and says what to write here when that changes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zirbolese {

// A file of the dictionary as POSIX cksum describes it.
struct ImprontaFile {
    std::string_view estensione;
    std::uint32_t crc;
    std::uint64_t dimensione;
};

inline constexpr std::array<ImprontaFile, 2> improntaDecisioni = {{
    {".aff", 4199345492u, 70054},
    {".dic", 4092857868u, 1295083},
}};

// Sorted, one a line from the line's start, for the tests that read it.
// clang-format off
inline constexpr std::array<std::string_view, 10> decisioniItaliane = {
"tellus",
"temperalapis",
"temporibus",
"tennis",
"terriers",
"tetris",
"timers",
"topless",
"tournedos",
"tubeless",
};
// clang-format on

} // namespace zirbolese
