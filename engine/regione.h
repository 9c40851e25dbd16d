// Compiles the functions between ZIRBOLESE_REGIONE_INIZIO and ZIRBOLESE_REGIONE_FINE for the
// instruction set named by ZIRBOLESE_REGIONE ("avx2,bmi2", say), with GCC's or clang's own
// pragma; the rest of the file keeps the baseline, so that the program starts on any CPU and
// percorso.cpp asks the CPU before calling into a region. Private to the engine.
#pragma once

#if defined(__clang__)
#define ZIRBOLESE_PRAGMA(x) _Pragma(#x)
#define ZIRBOLESE_REGIONE_INIZIO(obiettivo)                                                        \
    ZIRBOLESE_PRAGMA(clang attribute push(__attribute__((target(obiettivo))), apply_to = function))
#define ZIRBOLESE_REGIONE_FINE ZIRBOLESE_PRAGMA(clang attribute pop)
#else
#define ZIRBOLESE_PRAGMA(x) _Pragma(#x)
#define ZIRBOLESE_REGIONE_INIZIO(obiettivo)                                                        \
    ZIRBOLESE_PRAGMA(GCC push_options) ZIRBOLESE_PRAGMA(GCC target(obiettivo))
#define ZIRBOLESE_REGIONE_FINE ZIRBOLESE_PRAGMA(GCC pop_options)
#endif
