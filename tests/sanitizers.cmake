# Read by ctest in sanitizer builds (ZIRBOLESE_SANITIZE): every test stops at the first
# finding of AddressSanitizer or UBSan, leaks included, and fails. Options already in the
# environment come last and so win.
set(ENV{ASAN_OPTIONS}
    "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:$ENV{ASAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1:$ENV{UBSAN_OPTIONS}")
set(ENV{LSAN_OPTIONS}
    "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0:$ENV{LSAN_OPTIONS}")
