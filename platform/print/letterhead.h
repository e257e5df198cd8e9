#pragma once

#include <QDateTime>
#include <QString>

namespace print {

/// Whose report it is and when it was made. Every page carries it.
struct Letterhead {
    QString company;
    QString place;
    QString period;
    QDateTime printed;
};

} // namespace print
