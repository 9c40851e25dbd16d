// The window benches' application: on the offscreen platform, as nobody watches them, and
// prepared as the program prepares its own.
#pragma once

#include "applicazione.h"

#include <QApplication>

namespace bench {

class ApplicazioneSenzaSchermo : public QApplication {
public:
    explicit ApplicazioneSenzaSchermo(int& argc, char** argv)
        : QApplication(senzaSchermo(argc), argv) {
        applicazione::prepara(*this);
    }

private:
    // QApplication picks its platform while it is made, so the choice goes in on the way.
    static int& senzaSchermo(int& argc) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};

} // namespace bench
