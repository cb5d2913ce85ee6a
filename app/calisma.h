#pragma once
// What both programs build the same way: where the model keeps its stores, the handling of the
// signals that stop a run, and batch mode's whole run. Qt Core only.

#include "istek.h"

#include <QString>
#include <memory>

class Sinyaller;
class Temsilci;

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), where the model keeps its
// stores.
QString ayarKlasoru();

// A process told to stop (Ctrl+C, the session ending) stops its engine processes first, so that
// no 7zz goes on writing after us.
std::unique_ptr<Sinyaller> sinyalleriYakala(Temsilci& temsilci);

// Batch mode, where there is no display: runs the request to its end and returns the exit status.
// `argc` and `argv` are Qt's, which must outlive the run.
int topluCalistir(int& argc, char** argv, Istek istek);
