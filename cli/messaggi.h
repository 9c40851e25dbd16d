// Everything the program says to its user, in Italian, in one place.
#pragma once

#include "argomenti.h"

#include <zirbolese/dizionario.h>

#include <string>
#include <string_view>

namespace cli {

inline constexpr std::string_view nomeProgramma = "zirbolese-cli";

std::string testoAiuto();
std::string testoVersione();

// The Italian wording of a system error number, for the error messages.
std::string descriviErrore(int errore);

// A file name or an option as messages show it, between « and »: valid UTF-8 is kept, and
// control characters (C0, DEL, C1), bytes that are not UTF-8 and the backslash are escaped
// as C escapes or octal ones ("\n", "\033", "\\"), as GNU tools do, so that no name can
// drive the terminal.
std::string citazione(std::string_view testo);

// The name of an input in messages: the quoted file name, or the standard input for "-".
std::string nomeIngresso(std::string_view file);

// A usage error, ending with a pointer to --help.
std::string erroreUso(ErroreUso errore, std::string_view colpevole);

std::string erroreApertura(std::string_view file, int errore);
std::string erroreLettura(std::string_view file, int errore);
// An input that is the file the output goes to: reading it would feed on its own output.
std::string ingressoUscita(std::string_view file);
std::string erroreScrittura(int errore);
// A file whose decoding stopped at a long word that could not be held.
std::string erroreTemporaneo(std::string_view file, int errore);
// A failure of the program's own machinery (its threads' locks), which stops it short.
std::string erroreInterno(int errore);
std::string avvisoParoleInMemoria(std::string_view cartella, int errore);
std::string avvisoSenzaDizionario();
std::string dizionarioIgnorato(std::string_view file, zirbolese::Scarto perche);

// Writes one message line to standard error, prefixed with the program's name.
void segnala(std::string_view messaggio);

} // namespace cli
