// The program the desktop, the file managers and scripts start. It links Qt Core alone, so that
// a run without a display (batch mode, the contents listing, the usage) loads no GUI library;
// with a display it becomes the desktop program beside it.
#include "baslat.h"
#include "calisma.h"

#include <utility>
#include <variant>

int main(int argc, char** argv) {
    // Before the command line is read: the desktop program reads it itself (standard input too).
    if (Baslat::ekranVar() && !Baslat::ozTestIstendi(argc, argv)) return Baslat::masaustuneGec(argv);
    auto karar = Baslat::karar(argc, argv);
    if (const int* durum = std::get_if<int>(&karar)) return *durum;
    // Without a display the run left is batch mode's, which always has a request.
    auto& calisma = std::get<Baslat::Calisma>(karar);
    // Qt sees only the program's name: a file called "-style" is ours, not a Qt option.
    static int qtArgc = 1;
    return topluCalistir(qtArgc, argv, std::move(*calisma.istek));
}
