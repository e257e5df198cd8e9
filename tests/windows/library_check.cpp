// The programs load no library from their working folder, which is a fiscal year's that every user of the
// company may write. Built for Windows by scripts/check-windows and run under wine, in a folder that holds
// a planted library; "unguarded" shows that the folder would be searched without the programs' first step.

#include "platform/desktop/libraries.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool guarded = argc < 2 || std::strcmp(argv[1], "unguarded") != 0;
    if (guarded) load_no_library_from_the_working_folder();
    const bool loaded = LoadLibraryW(L"planted.dll") != nullptr;
    const bool marked = GetFileAttributesW(L"planted-library-loaded") != INVALID_FILE_ATTRIBUTES;
    std::printf("%s: %s\n", guarded ? "guarded" : "unguarded", loaded || marked ? "loaded" : "not loaded");
    return loaded == !guarded && marked == !guarded ? 0 : 1;
}
