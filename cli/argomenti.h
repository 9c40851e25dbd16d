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
    // In the order given; "-" is standard input. Empty means standard input alone.
    std::vector<std::string> file;
};

enum class ErroreUso {
    nessuno,
    opzioneSconosciuta, // an option that the program does not have
    argomentoNonVoluto, // "--decode=x": none of the options takes an argument
};

struct Argomenti {
    Opzioni opzioni;
    ErroreUso errore = ErroreUso::nessuno;
    // What the error is about: the short option ("-x"), the long option not known as written
    // ("--decodifica=1"), or the full name of the long option given an argument ("--decode"
    // for "--dec=1"); empty when there is no error.
    std::string colpevole;
};

// Parsed as getopt_long does, in the order given: options may come anywhere among the files,
// short ones may be grouped ("-dh"), a long option may be cut to any prefix that names it
// alone ("--dec"), and "--" makes every later argument a file name. The first mistake is the
// one reported.
Argomenti leggiArgomenti(std::span<const char* const> argomenti);

} // namespace cli
