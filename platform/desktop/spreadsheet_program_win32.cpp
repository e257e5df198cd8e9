#include "platform/desktop/spreadsheet_program.h"

#include <QFileInfo>

#include <shlwapi.h>

namespace desktop {

std::optional<SpreadsheetProgram> SpreadsheetProgram::find() {
    wchar_t path[4 * MAX_PATH];
    DWORD size = ARRAYSIZE(path);
    // Without the flag, a type that nothing opens is answered with the "Open with" dialog.
    if (AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, L".xlsx", nullptr, path, &size) !=
        S_OK)
        return std::nullopt;
    const QString program = QString::fromWCharArray(path);
    if (!QFileInfo{program}.isExecutable()) return std::nullopt;
    return SpreadsheetProgram{program, {workbook_argument}};
}

} // namespace desktop
