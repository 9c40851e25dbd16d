#include "tavolozza.h"

#include <iterator>

namespace tavolozza {

namespace {

struct Ruolo {
    QPalette::ColorRole ruolo;
    QRgb attivo;    // also the colour of an inactive window: the scheme does not dim it
    QRgb disattivo; // a disabled control
};

// Qt's own light palette, as a desktop without a theme of its own gives it.
constexpr Ruolo ruoli[] = {
    {QPalette::WindowText, qRgb(0x00, 0x00, 0x00), qRgb(0xbe, 0xbe, 0xbe)},
    {QPalette::Button, qRgb(0xef, 0xef, 0xef), qRgb(0xef, 0xef, 0xef)},
    {QPalette::Light, qRgb(0xff, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)},
    {QPalette::Midlight, qRgb(0xca, 0xca, 0xca), qRgb(0xca, 0xca, 0xca)},
    {QPalette::Dark, qRgb(0x9f, 0x9f, 0x9f), qRgb(0xbe, 0xbe, 0xbe)},
    {QPalette::Mid, qRgb(0xb8, 0xb8, 0xb8), qRgb(0xb8, 0xb8, 0xb8)},
    {QPalette::Text, qRgb(0x00, 0x00, 0x00), qRgb(0xbe, 0xbe, 0xbe)},
    {QPalette::BrightText, qRgb(0xff, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)},
    {QPalette::ButtonText, qRgb(0x00, 0x00, 0x00), qRgb(0xbe, 0xbe, 0xbe)},
    {QPalette::Base, qRgb(0xff, 0xff, 0xff), qRgb(0xef, 0xef, 0xef)},
    {QPalette::Window, qRgb(0xef, 0xef, 0xef), qRgb(0xef, 0xef, 0xef)},
    {QPalette::Shadow, qRgb(0x76, 0x76, 0x76), qRgb(0xb1, 0xb1, 0xb1)},
    {QPalette::Highlight, qRgb(0x30, 0x8c, 0xc6), qRgb(0x91, 0x91, 0x91)},
    {QPalette::HighlightedText, qRgb(0xff, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)},
    {QPalette::Link, qRgb(0x00, 0x00, 0xff), qRgb(0x00, 0x00, 0xff)},
    {QPalette::LinkVisited, qRgb(0xff, 0x00, 0xff), qRgb(0xff, 0x00, 0xff)},
    {QPalette::AlternateBase, qRgb(0xf7, 0xf7, 0xf7), qRgb(0xf7, 0xf7, 0xf7)},
    {QPalette::NoRole, qRgb(0x00, 0x00, 0x00), qRgb(0x00, 0x00, 0x00)},
    {QPalette::ToolTipBase, qRgb(0xff, 0xff, 0xdc), qRgb(0xff, 0xff, 0xdc)},
    {QPalette::ToolTipText, qRgb(0x00, 0x00, 0x00), qRgb(0x00, 0x00, 0x00)},
    {QPalette::PlaceholderText, qRgba(0x00, 0x00, 0x00, 0x80), qRgba(0x00, 0x00, 0x00, 0x80)},
};

static_assert(std::size(ruoli) == QPalette::NColorRoles, "every role has its colours");

} // namespace

QPalette chiara() {
    QPalette p;
    for (const Ruolo& r : ruoli) {
        p.setColor(QPalette::Active, r.ruolo, QColor::fromRgba(r.attivo));
        p.setColor(QPalette::Inactive, r.ruolo, QColor::fromRgba(r.attivo));
        p.setColor(QPalette::Disabled, r.ruolo, QColor::fromRgba(r.disattivo));
    }
    return p;
}

void selezioneSoloColFuoco(QPalette& p) {
    // A box without the focus paints its selection in the inactive colours: there they are the
    // box's own text on the box's own background.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::Text));
}

} // namespace tavolozza
