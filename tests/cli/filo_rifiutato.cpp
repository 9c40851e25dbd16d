// Preloaded into zirbolese-cli by its tests: pthread_create refuses with EAGAIN, as under a
// tight limit on threads. ZIRBOLESE_FILO_RIFIUTATO=N refuses the Nth call alone, 0 every call;
// unset or empty, every call goes through.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" int pthread_create(pthread_t* filo, const pthread_attr_t* attributi,
                              void* (*funzione)(void*), void* argomento) {
    using Originale = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto originale = reinterpret_cast<Originale>(::dlsym(RTLD_NEXT, "pthread_create"));
    static std::atomic<long> chiamate{0};
    const long questa = ++chiamate;
    if (const char* rifiutato = std::getenv("ZIRBOLESE_FILO_RIFIUTATO"); rifiutato && *rifiutato) {
        const long n = std::strtol(rifiutato, nullptr, 10);
        if (n == 0 || n == questa)
            return EAGAIN;
    }
    return originale(filo, attributi, funzione, argomento);
}
