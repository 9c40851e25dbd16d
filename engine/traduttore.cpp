#include "zirbolese/traduttore.h"

namespace zirbolese {

// The two encodings that the programs use are compiled once, here.
template std::string trovaParole<char>(std::string_view);
template std::u16string trovaParole<char16_t>(std::u16string_view);

} // namespace zirbolese
