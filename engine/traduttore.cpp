#include "zirbolese/traduttore.h"

namespace zirbolese {

// The two encodings that the programs use are compiled once, here.
template void trovaParole<char, std::string>(std::string_view, std::string&);
template void trovaParole<char16_t, std::u16string>(std::u16string_view, std::u16string&);

} // namespace zirbolese
