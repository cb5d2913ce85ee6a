// The program: the views are wired to the shell's windows, then the shell runs.
#include "baslat.h"
#include "kayit.h"

int main(int argc, char** argv) {
    ui::kaydet();  // the windows' contents and the desktop dialogs, each made when first needed
    return Baslat::main(argc, argv);
}
