#pragma once
// What the program hands to the modules it loads: it is built with hidden visibility, and
// only the declarations marked with this are in its dynamic symbol table, for a module
// such as a host's to bind to (tests/module/ counts them). A module marks its own entry
// point the same way.
#define OHMERLY_FOR_MODULES __attribute__((visibility("default")))
