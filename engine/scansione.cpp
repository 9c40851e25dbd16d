// The scanner's blocks, each handed to the path that percorso.cpp chose.
#include "funzioni_scansione.h"

namespace zirbolese {

template <UnitaScansione C>
std::size_t Scansione<C>::traduciBlocco(std::basic_string_view<C> pezzo, C* uscita) {
    return detail::bloccoAttivo<C>()(pezzo.data(), pezzo.size(), uscita, stato);
}

template class Scansione<char>;
template class Scansione<char16_t>;

} // namespace zirbolese
