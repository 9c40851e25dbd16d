// A dictionary asked by one thread at a time, for the decoders of several threads that share
// one: a dictionary keeps answers and loads its files at the first question, work for one
// thread at a time. With a list of decisions each decoder asks once; else each of its
// questions waits its turn.
#pragma once

#include <zirbolese/decifratore.h>

#include <mutex>
#include <string_view>

namespace zirbolese {

class DizionarioCondiviso final : public Dizionario {
public:
    explicit DizionarioCondiviso(Dizionario& dizionario)
        : dizionario(dizionario) {}

    bool conosce(std::string_view parola) override {
        const std::lock_guard mio(turno);
        return dizionario.conosce(parola);
    }

    const Decisioni* decisioni() override {
        const std::lock_guard mio(turno);
        return dizionario.decisioni();
    }

private:
    Dizionario& dizionario;
    std::mutex turno;
};

} // namespace zirbolese
