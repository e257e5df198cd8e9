#pragma once

#include <QString>
#include <stdexcept>

/// Something outside the user's typing went wrong: a file is missing, damaged, busy or full, or a number
/// is out of range. The text is Spanish, names the file or field, and is shown to the user as it stands.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};
