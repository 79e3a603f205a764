// Marks the declarations a program may use. The shared library is built with every symbol
// hidden, so that the helpers behind the public headers stay the library's own and can change
// between releases; a public header puts its declarations between ZOVA_PUBLIC_BEGIN and
// ZOVA_PUBLIC_END (after its own includes), which makes them visible. Static builds and programs
// that use the library see no difference.
#pragma once

// Begin and end the declarations a public header makes visible.
#define ZOVA_PUBLIC_BEGIN _Pragma("GCC visibility push(default)")
#define ZOVA_PUBLIC_END _Pragma("GCC visibility pop")
