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

struct Argomenti {
    Opzioni opzioni;
    // An Italian message when the command line is wrong; empty when it is right.
    std::string errore;
};

// Options may come anywhere among the files, short ones may be grouped ("-dh"), and "--"
// makes every later argument a file name.
Argomenti leggiArgomenti(std::span<const char* const> argomenti);

} // namespace cli
