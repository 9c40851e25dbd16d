// Which of the scanner's compiled paths runs: the best vector unit that the CPU has, chosen
// at the first scan, or a lower one that the environment variable ZIRBOLESE_SIMD asks for
// (portatile, avx2, avx512; another name is refused with a message and lowers nothing), so
// that tests and benchmarks reach every path on one machine. Every path gives the same output,
// unit for unit.
#pragma once

#include <string_view>

namespace zirbolese {

enum class Percorso {
    portatile, // plain C++, which the compiler vectorises for the baseline (SSE2 on x86-64)
    avx2,      // AVX2 and BMI2
    avx512,    // AVX-512 with VBMI2: consonants and closings moved by compress and expand
};

std::string_view nomePercorso(Percorso percorso) noexcept;

// Whether this build has the path and this CPU can run it.
bool percorsoDisponibile(Percorso percorso) noexcept;

// The path that scans now.
Percorso percorsoAttivo() noexcept;

// Makes `percorso` the one that scans, if it is available; for tests and benchmarks, while no
// other thread scans.
bool impostaPercorso(Percorso percorso) noexcept;

} // namespace zirbolese
