#pragma once

// What the fuzz targets share.

#include "base/failure.h"

#include <QString>
#include <fstream>
#include <string_view>

inline void put_file(const QString& path, std::string_view bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

/// A Failure is the right answer to nonsense. With FUZZ_SHOW set, it is shown, to see how far an input came.
template <class Action>
void attempt(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        if (qEnvironmentVariableIsSet("FUZZ_SHOW")) qInfo("%s", qUtf8Printable(failure.text()));
    }
}
