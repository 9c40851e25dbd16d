#pragma once

class QApplication;

// What the program sets up before its window opens: its name and version, Qt's own texts in
// Italian, and its icon.
namespace applicazione {

void prepara(QApplication& app);

} // namespace applicazione
