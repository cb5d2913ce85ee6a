// The self-test battery as a program of its own: `zerdo-arsiv --self-test` becomes this program,
// so that the application does not load the battery's libraries (OpenSSL) at every start.
#include "oztest.h"

int main() { return OzTest::calistir(); }
