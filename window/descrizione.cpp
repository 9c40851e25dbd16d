#include "descrizione.h"

#include <algorithm>
#include <cstdlib>

namespace descrizione {

const Controllo& riga(std::string_view nome) {
    const auto trovata = std::find_if(controlli.begin(), controlli.end(),
                                      [nome](const Controllo& c) { return c.nome == nome; });
    if (trovata == controlli.end())
        std::abort(); // a name that the window's own code misspelt
    return *trovata;
}

} // namespace descrizione
