// The program: the shell starts it, and wires the views (ui/) into its windows once the run's
// parts exist.
#include "baslat.h"
#include "kayit.h"
#include "sorucu.h"

int main(int argc, char** argv) { return Baslat::main(argc, argv, ui::kaydet); }
