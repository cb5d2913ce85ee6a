#pragma once
// The application's menu commands with their titles and Ctrl shortcuts, made once for the process,
// and the menu bar that shows them in their groups. Main thread only.

#include <QList>

class QAction;
class QMenuBar;
class QWidget;

namespace Menuler {

// Every command, in menu order; each window carries them so their shortcuts work in it.
const QList<QAction*>& eylemler();
// A menu bar for `pencere` with the commands grouped under "Zerdo Arşiv", "Dosya" and "Yardım".
// Where the desktop exports a global menu bar, Qt shows it there instead.
QMenuBar* menuCubugu(QWidget* pencere);

}  // namespace Menuler
