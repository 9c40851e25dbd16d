// The input length guard's counting: how many key presses make a line, and how many lines a
// sentence may have before the warning comes.
#pragma once

namespace guardia {

inline constexpr int tastiPerRiga = 46;
inline constexpr int righeConsentite = 6;

} // namespace guardia
