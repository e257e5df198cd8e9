#pragma once

#include "common/ui/focus_keeper.h"

#include <QSpinBox>

/// A year from 1900 to 2100, typed or stepped with the arrows. It shows 0 as empty.
class YearSpinner : public QSpinBox, public SelfChecking {
public:
    YearSpinner();

    bool may_leave(Leave how) override;

private:
    QString textFromValue(int year) const override { return year == 0 ? QString{} : QString::number(year); }
    int valueFromText(const QString& text) const override { return text.toInt(); }
    QValidator::State validate(QString& text, int& cursor) const override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* key) override;
};
