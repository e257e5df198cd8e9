#pragma once

#include <QString>

/// The program of that name in the folders of the search path, or empty. Only absolute folders count: a
/// relative one, such as ".", would mean the working folder, which is a fiscal year's that every user of the
/// company may write.
QString find_on_search_path(const QString& name);
