#pragma once
// How screen readers see our own controls where Qt's reading of the class would mislead: the role
// a widget is announced with (a page tab, not a check box), a button's parts kept out of the tree,
// and each job row read as one list item with its title, state text and progress. Main thread only.

#include <QAccessible>

class QWidget;

namespace erisim {

// Announces `w` as `rol`. A button given a role is one object with the press action, its drawn
// parts out of the tree; a job row (IsSatiri) as a list item is read as described above. Call first
// in the widget's constructor: setting a text already asks Qt about the widget, and Qt keeps what
// it was told.
void rolVer(QWidget* w, QAccessible::Role rol);

}  // namespace erisim
