#pragma once

#include <QWidget>
#include <algorithm>
#include <vector>

/// Which controls are enabled, and which shown, in each state of a screen.
template <class State>
class StateTable {
public:
    using Controls = std::vector<QWidget*>;
    using States = std::vector<State>;

    /// The controls are enabled in these states and disabled in all others.
    void enable(const Controls& controls, const States& states) {
        rules_.push_back({controls, states, &QWidget::setEnabled});
    }
    void show(const Controls& controls, const States& states) {
        rules_.push_back({controls, states, &QWidget::setVisible});
    }

    void enter(State state) {
        state_ = state;
        for (const Rule& rule : rules_) {
            const bool on = std::find(rule.states.begin(), rule.states.end(), state) != rule.states.end();
            for (QWidget* control : rule.controls) (control->*rule.set)(on);
        }
    }
    State current() const { return state_; }

private:
    struct Rule {
        Controls controls;
        States states;
        void (QWidget::*set)(bool);
    };

    std::vector<Rule> rules_;
    State state_{};
};
