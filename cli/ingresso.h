// Reading the inputs, a fixed-size piece at a time.
#pragma once

#include <span>
#include <string_view>

namespace cli {

class Filtro;
class Uscita;

// Passes the file (standard input for "-") through `filtro` into `uscita`, reading it into
// `buffer`, and ends its text at the end of the file; a large regular file on `lavori`
// translating threads, or for 0 on as many as pay (lavoriPer). Reports a file that cannot be opened
// or read on standard error and returns false; write errors are thrown, as by Uscita.
bool leggiFile(std::string_view file, std::span<char> buffer, Filtro& filtro, Uscita& uscita,
               unsigned lavori);

} // namespace cli
