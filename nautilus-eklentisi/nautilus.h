#pragma once
// The Nautilus extension interface for C++: its header declares the module's entry points
// without C linkage and expects GIO to be declared first.

#include <gio/gio.h>

extern "C" {
#include <nautilus-extension.h>
}
