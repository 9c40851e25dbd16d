#include "icone.h"

namespace icone {

QIcon finestra() {
    QIcon icona;
    // QIcon finds each "@2x" sibling by itself.
    for (const int lato : {16, 32, 48, 64, 128, 256})
        icona.addFile(QStringLiteral(":/art/icon-%1.png").arg(lato), QSize(lato, lato));
    return icona;
}

QIcon maialino() {
    return QIcon(QStringLiteral(":/art/pig.png"));
}

} // namespace icone
