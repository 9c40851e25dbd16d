// The command line: options and input files.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace cli {

struct Opzioni {
    bool decodifica = false;
    bool aiuto = false;
    bool versione = false;
    // Threads for a large regular file: -j N, --jobs=N; 0 when not given, for as many as pay
    // (lavoriPer), up to lavoriPredefinitiMassimi.
    unsigned lavori = 0;
    // In the order given; "-" is standard input. Empty means standard input alone.
    std::vector<std::string> file;
};

enum class ErroreUso {
    nessuno,
    opzioneSconosciuta, // an option that the program does not have
    argomentoNonVoluto, // "--decode=x": an option that takes no argument
    argomentoMancante,  // "-j" last: an option that needs one
    lavoriNonValidi,    // "-j x": not a whole number from 1 to lavoriMassimi
};

inline constexpr unsigned lavoriMassimi = 1024;
// Beyond this many translating threads the file's reading and writing, one thread each,
// leave the others waiting.
inline constexpr unsigned lavoriPredefinitiMassimi = 8;
// Into a pipe, past this many the pipe's reader sets the pace.
inline constexpr unsigned lavoriVersoPipe = 4;

struct Argomenti {
    Opzioni opzioni;
    ErroreUso errore = ErroreUso::nessuno;
    // What the error is about: the short option ("-x"), the long option not known as written
    // ("--decodifica=1"), the full name of the long option given an argument ("--decode" for
    // "--dec=1") or not given one ("--jobs" for "--jo"), the short option not given one
    // ("-j"), or the number of threads as written; empty when there is no error.
    std::string colpevole;
};

// Parsed as getopt_long does, in the order given: options may come anywhere among the files,
// short ones may be grouped ("-dh"), a long option may be cut to any prefix that names it
// alone ("--dec"), and "--" makes every later argument a file name. The first mistake is the
// one reported.
Argomenti leggiArgomenti(std::span<const char* const> argomenti);

} // namespace cli
