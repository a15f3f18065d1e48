// SPDX-License-Identifier: MIT
#pragma once

// Marks what twipkit's libraries export: the classes and free functions of their installed
// headers. Every other symbol is hidden (the libraries build with hidden visibility), so
// that a shared library offers a program exactly what it can include, and the toolkit's
// own helpers stay free to change between releases. A class marked so exports its members,
// its vtable and its type, which exceptions, dynamic_cast and FindAs compare across
// libraries.
#if defined(_WIN32)
// Windows builds the libraries static: there is nothing to export.
#define TWIPKIT_API
#else
#define TWIPKIT_API __attribute__((visibility("default")))
#endif
