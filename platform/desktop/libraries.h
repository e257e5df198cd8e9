#pragma once

// Windows looks for a library in the working folder too, and the inventory program works in a fiscal year,
// which every user of the company may write. First thing in every program, before any library is loaded.

#ifdef _WIN32
#include <windows.h>
#endif

/// Libraries come from the programs' own folder and the system's alone, never from the working folder.
inline void load_no_library_from_the_working_folder() {
#ifdef _WIN32
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    SetDllDirectoryW(L"");
#endif
}
