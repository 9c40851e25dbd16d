// The scanner's path that ZIRBOLESE_SIMD asks a test run for. A run forced onto a path that
// this CPU lacks is reported as skipped (exit code 77, the tests' SKIP_RETURN_CODE), rather
// than passed on the best path below it.
#pragma once

#include <zirbolese/percorso.h>

#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace percorsoChiesto {

inline constexpr int saltato = 77;

// The path that ZIRBOLESE_SIMD names, if it names one.
inline std::optional<zirbolese::Percorso> chiesto() {
    const char* nome = std::getenv("ZIRBOLESE_SIMD");
    if (nome == nullptr)
        return std::nullopt;
    for (const auto p :
         {zirbolese::Percorso::portatile, zirbolese::Percorso::avx2, zirbolese::Percorso::avx512})
        if (zirbolese::nomePercorso(p) == std::string_view(nome))
            return p;
    return std::nullopt;
}

// The best path that this build and CPU have.
inline zirbolese::Percorso migliore() {
    for (const auto p : {zirbolese::Percorso::avx512, zirbolese::Percorso::avx2})
        if (zirbolese::percorsoDisponibile(p))
            return p;
    return zirbolese::Percorso::portatile;
}

// A test's main: skipped where the path asked for is missing, else QtTest's own.
template <typename Test> int esegui(int argc, char** argv) {
    if (const auto p = chiesto(); p && !zirbolese::percorsoDisponibile(*p)) {
        std::printf("SKIP: this CPU has not the path %s\n", zirbolese::nomePercorso(*p).data());
        return saltato;
    }
    QCoreApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace percorsoChiesto
