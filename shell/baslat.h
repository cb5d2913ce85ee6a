#pragma once
// The program's front door: "--self-test" runs the engine battery, anything else the application.

namespace Baslat {
// Returns the process's exit status.
int main(int argc, char** argv);
}  // namespace Baslat
