#pragma once

// Controls and layouts are made without a parent, and belong to a form only once they are placed in it.

#include <QLayout>
#include <QPointer>
#include <exception>
#include <vector>

/// When an exception destroys it, deletes the controls and layouts that were made during its life and are
/// still unplaced. Every form has one, so no constructor needs to mind the order in which it can fail.
class LooseParts {
public:
    LooseParts();
    ~LooseParts();
    LooseParts(const LooseParts&) = delete;
    LooseParts& operator=(const LooseParts&) = delete;

    /// Qt keeps a list of all widgets, but none of layouts.
    static void note(QLayout* layout);

private:
    std::vector<QPointer<QObject>> earlier_;
    int exceptions_ = std::uncaught_exceptions();
};
