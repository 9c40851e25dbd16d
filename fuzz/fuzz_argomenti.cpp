// libFuzzer target for zirbolese-cli's command line. The input's bytes, cut at each NUL, are the
// arguments; leggiArgomenti's reading of them is compared with the rules of the command line
// stated again below as plain loops, which share nothing with getopt_long. Any difference aborts
// with both readings on the standard error. getopt_long itself, in the C library, has no coverage
// instrumentation: the branches of the rules below are what steer the fuzzer to every kind of
// argument.
#include "argomenti.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The long options and what each sets (none: --jobs, which takes the number of threads); a
// name written in part stands for the one option it begins, and for none when it begins
// several.
struct Lunga {
    std::string_view nome;
    bool cli::Opzioni::*bandiera;
};
constexpr std::array<Lunga, 4> lunghe = {{{"decode", &cli::Opzioni::decodifica},
                                          {"help", &cli::Opzioni::aiuto},
                                          {"jobs", nullptr},
                                          {"version", &cli::Opzioni::versione}}};

// The number of threads: one to six decimal digits, of value 1 to lavoriMassimi; else 0.
unsigned lavori(std::string_view testo) {
    if (testo.empty() || testo.size() > 6 ||
        testo.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    const unsigned n = static_cast<unsigned>(std::stoul(std::string(testo)));
    return n <= cli::lavoriMassimi ? n : 0;
}

const Lunga* trovaLunga(std::string_view nome) {
    for (const Lunga& l : lunghe)
        if (l.nome == nome)
            return &l;
    const Lunga* trovata = nullptr;
    for (const Lunga& l : lunghe) {
        if (l.nome.starts_with(nome)) {
            if (trovata != nullptr)
                return nullptr; // ambiguous
            trovata = &l;
        }
    }
    return trovata;
}

cli::Argomenti errore(cli::ErroreUso tipo, std::string colpevole) {
    cli::Argomenti a;
    a.errore = tipo;
    a.colpevole = std::move(colpevole);
    return a;
}

// The rules: in order; after "--" everything is a file; "-", "" and whatever does not begin with
// "-" are files; "--name[=value]" is a long option, which takes no value but --jobs, which
// needs one, after "=" or else the next argument whatever it is; "-abc" is short options d, h
// and j, grouped, j taking the rest of its argument, or else the next; the first mistake ends
// the reading.
cli::Argomenti regole(const std::vector<std::string>& argomenti) {
    cli::Argomenti r;
    bool soloFile = false;
    // The number of threads written, or the next argument when none is; false for a mistake.
    std::size_t i = 0;
    const auto numero = [&](std::string_view scritto, bool dato, const std::string& opzione) {
        std::string testo(scritto);
        if (!dato) {
            if (i + 1 >= argomenti.size()) {
                r = errore(cli::ErroreUso::argomentoMancante, opzione);
                return false;
            }
            testo = argomenti[++i];
        }
        r.opzioni.lavori = lavori(testo);
        if (r.opzioni.lavori == 0) {
            r = errore(cli::ErroreUso::lavoriNonValidi, testo);
            return false;
        }
        return true;
    };
    for (; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (soloFile || a == "-" || !a.starts_with('-')) {
            r.opzioni.file.push_back(a);
        } else if (a == "--") {
            soloFile = true;
        } else if (a.starts_with("--")) {
            const std::string_view testo = std::string_view(a).substr(2);
            const std::size_t uguale = testo.find('=');
            const Lunga* l = trovaLunga(testo.substr(0, uguale));
            if (l == nullptr)
                return errore(cli::ErroreUso::opzioneSconosciuta, a);
            const bool dato = uguale != std::string_view::npos;
            if (l->bandiera == nullptr) {
                if (!numero(dato ? testo.substr(uguale + 1) : "", dato,
                            "--" + std::string(l->nome)))
                    return r;
            } else if (dato) {
                return errore(cli::ErroreUso::argomentoNonVoluto, "--" + std::string(l->nome));
            } else {
                r.opzioni.*(l->bandiera) = true;
            }
        } else {
            const std::string_view corte = std::string_view(a).substr(1);
            for (std::size_t k = 0; k < corte.size(); ++k) {
                const char c = corte[k];
                if (c == 'd') {
                    r.opzioni.decodifica = true;
                } else if (c == 'h') {
                    r.opzioni.aiuto = true;
                } else if (c == 'j') {
                    if (!numero(corte.substr(k + 1), k + 1 < corte.size(), "-j"))
                        return r;
                    break;
                } else {
                    return errore(cli::ErroreUso::opzioneSconosciuta, {'-', c});
                }
            }
        }
    }
    return r;
}

void stampa(const char* titolo, const cli::Argomenti& a) {
    std::fprintf(stderr, "%s: errore %d colpevole [%s] d=%d h=%d v=%d j=%u file:", titolo,
                 static_cast<int>(a.errore), a.colpevole.c_str(), a.opzioni.decodifica,
                 a.opzioni.aiuto, a.opzioni.versione, a.opzioni.lavori);
    for (const std::string& f : a.opzioni.file)
        std::fprintf(stderr, " [%s]", f.c_str());
    std::fprintf(stderr, "\n");
}

bool uguali(const cli::Argomenti& x, const cli::Argomenti& y) {
    if (x.errore != y.errore || x.colpevole != y.colpevole)
        return false;
    // After a mistake the program only reports it: what was read before it does not matter.
    if (x.errore != cli::ErroreUso::nessuno)
        return true;
    return x.opzioni.decodifica == y.opzioni.decodifica && x.opzioni.aiuto == y.opzioni.aiuto &&
           x.opzioni.versione == y.opzioni.versione && x.opzioni.lavori == y.opzioni.lavori &&
           x.opzioni.file == y.opzioni.file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments as a shell would hand them over: NUL-terminated strings, none holding a NUL.
    std::vector<std::string> argomenti;
    const std::string_view testo(reinterpret_cast<const char*>(data), size);
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = std::min(testo.find('\0', inizio), testo.size());
        argomenti.emplace_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    std::vector<const char*> puntatori;
    for (const std::string& a : argomenti)
        puntatori.push_back(a.c_str());

    const cli::Argomenti letti = cli::leggiArgomenti(puntatori);
    const cli::Argomenti attesi = regole(argomenti);
    if (!uguali(letti, attesi)) {
        stampa("letti", letti);
        stampa("attesi", attesi);
        std::abort();
    }
    // The parser reads its arguments and leaves them as they were.
    for (std::size_t i = 0; i < argomenti.size(); ++i)
        if (std::string_view(puntatori[i]) != argomenti[i])
            std::abort();
    return 0;
}
