# Read by ctest in ThreadSanitizer builds (ZIRBOLESE_THREAD_SANITIZE): every test stops at the
# first report and fails. tsan.supp names what Qt's own threads do that ThreadSanitizer cannot
# follow, as Qt itself is built without it. Options already in the environment come last and
# so win.
set(ENV{TSAN_OPTIONS}
    "halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp:$ENV{TSAN_OPTIONS}")
