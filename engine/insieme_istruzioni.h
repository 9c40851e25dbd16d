// Compiles the functions between ZIRBOLESE_ISTRUZIONI_INIZIO(set) and ZIRBOLESE_ISTRUZIONI_FINE
// for the instruction set named ("avx2,bmi2", say), with GCC's or clang's own pragma; the rest
// of the file keeps the baseline, so that the program starts on any CPU and percorso.cpp asks
// the CPU before calling into such functions. Private to the engine.
#pragma once

#if defined(__clang__)
#define ZIRBOLESE_PRAGMA(x) _Pragma(#x)
#define ZIRBOLESE_ISTRUZIONI_INIZIO(obiettivo)                                                     \
    ZIRBOLESE_PRAGMA(clang attribute push(__attribute__((target(obiettivo))), apply_to = function))
#define ZIRBOLESE_ISTRUZIONI_FINE ZIRBOLESE_PRAGMA(clang attribute pop)
#else
#define ZIRBOLESE_PRAGMA(x) _Pragma(#x)
#define ZIRBOLESE_ISTRUZIONI_INIZIO(obiettivo)                                                     \
    ZIRBOLESE_PRAGMA(GCC push_options) ZIRBOLESE_PRAGMA(GCC target(obiettivo))
#define ZIRBOLESE_ISTRUZIONI_FINE ZIRBOLESE_PRAGMA(GCC pop_options)
#endif
