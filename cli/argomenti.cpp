#include "argomenti.h"

#include <getopt.h>

#include <string_view>

namespace cli {

namespace {

// A long option returns its short letter; one without a short form returns a code above
// every byte, so that it is never taken for a letter.
constexpr int versione = 0x100;

// '-': file names come back as option 1, in order; ':' then: a missing argument comes back as
// ':', not as an unknown option.
constexpr char corte[] = "-:dhj:";
constexpr option lunghe[] = {
    {"decode", no_argument, nullptr, 'd'},
    {"help", no_argument, nullptr, 'h'},
    {"jobs", required_argument, nullptr, 'j'},
    {"version", no_argument, nullptr, versione},
    {nullptr, 0, nullptr, 0},
};

// The long option that returns `codice`, if any.
const option* restituisce(int codice) {
    for (const option& o : lunghe)
        if (o.name != nullptr && o.val == codice)
            return &o;
    return nullptr;
}

// A whole number from 1 to lavoriMassimi, in decimal digits alone; 0 for anything else.
unsigned numeroLavori(std::string_view testo) {
    if (testo.empty() || testo.size() > 6)
        return 0;
    unsigned n = 0;
    for (const char c : testo) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n <= lavoriMassimi ? n : 0;
}

} // namespace

Argomenti leggiArgomenti(std::span<const char* const> argomenti) {
    Argomenti risultato;
    Opzioni& opzioni = risultato.opzioni;
    // getopt_long wants a writable argv with the program's name first. With '-' leading the
    // short options it never reorders it, whatever POSIXLY_CORRECT says: it hands back each
    // file name where it stands, as option 1.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("zirbolese-cli"));
    for (const char* const a : argomenti)
        argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size() - 1);

    optind = 0; // from the start, every time: its state is global
    opterr = 0; // the messages are ours, in Italian
    for (;;) {
        const int c = getopt_long(argc, argv.data(), corte, lunghe, nullptr);
        if (c == -1)
            break;
        switch (c) {
        case 1:
            opzioni.file.emplace_back(optarg);
            break;
        case 'd':
            opzioni.decodifica = true;
            break;
        case 'h':
            opzioni.aiuto = true;
            break;
        case versione:
            opzioni.versione = true;
            break;
        case 'j':
            opzioni.lavori = numeroLavori(optarg);
            if (opzioni.lavori == 0) {
                risultato.errore = ErroreUso::lavoriNonValidi;
                risultato.colpevole = optarg;
                return risultato;
            }
            break;
        case ':': {
            // Long or short, as the argument before optind says.
            risultato.errore = ErroreUso::argomentoMancante;
            const std::string_view ultimo = argv[static_cast<std::size_t>(optind - 1)];
            const option* o = restituisce(optopt);
            risultato.colpevole = ultimo.starts_with("--") && o != nullptr
                                      ? std::string("--") + o->name
                                      : std::string{'-', static_cast<char>(optopt)};
            return risultato;
        }
        default: {
            // optopt holds the short letter not known; or 0 for a long option not known (or
            // ambiguous); or, for a long option given an argument, what that option returns.
            // optind is past a long option, so the argument before it is the one at fault.
            if (optopt == 0) {
                risultato.errore = ErroreUso::opzioneSconosciuta;
                risultato.colpevole = argv[static_cast<std::size_t>(optind - 1)];
            } else if (const option* o = restituisce(optopt)) {
                risultato.errore = ErroreUso::argomentoNonVoluto;
                risultato.colpevole = std::string("--") + o->name;
            } else {
                risultato.errore = ErroreUso::opzioneSconosciuta;
                risultato.colpevole = {'-', static_cast<char>(optopt)};
            }
            return risultato;
        }
        }
    }
    // After "--", the rest are files.
    for (int i = optind; i < argc; ++i)
        opzioni.file.emplace_back(argv[static_cast<std::size_t>(i)]);
    return risultato;
}

} // namespace cli
