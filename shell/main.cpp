#include "baslat.h"

int main(int argc, char** argv) { return Baslat::main(argc, argv); }
