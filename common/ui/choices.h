#pragma once

#include "base/decimal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <functional>
#include <vector>

struct Choice {
    Whole code = 0;
    QString name;
    QStringList cells; ///< for a list with columns
};

/// A drop-down list that shows names and is asked and set by code, never by position.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(const QString& name, const std::vector<Choice>& choices = {});

    /// Leaves nothing chosen.
    void fill(const std::vector<Choice>& choices);
    /// The open list shows the cells of each choice, in columns of these relative widths.
    void show_columns(std::vector<int> widths);
    std::optional<Whole> code() const;
    bool has(Whole code) const;
    /// Leaves nothing chosen when no row has the code.
    void select(std::optional<Whole> code);

    /// Runs when the user chooses a row.
    void on_change(std::function<void()> action);

private:
    void wheelEvent(QWheelEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    CheckBox(const QString& name, const QString& caption);

    /// Runs when the user ticks or clears it.
    void on_change(std::function<void()> action);
};

/// Options of which one is always chosen. They are numbered from 1.
class OptionGroup : public QFrame {
public:
    OptionGroup(const QString& name, const QStringList& captions, Qt::Orientation orientation = Qt::Vertical);

    int chosen() const { return group_.checkedId(); }
    void choose(int number) { option(number)->setChecked(true); }
    QAbstractButton* option(int number) const { return group_.button(number); }

    /// Runs when the user chooses an option.
    void on_change(std::function<void()> action);

private:
    QButtonGroup group_;
};
