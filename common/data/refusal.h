#pragma once

#include <QString>
#include <optional>
#include <variant>

enum class Icon { none, stop, exclamation, information, question };

enum class Shown { in_box, as_passing_notice, as_waiting_notice };

/// A rule's "no": what to tell the user and where to put the focus afterwards.
struct Refusal {
    QString text;
    QString title;
    Icon icon = Icon::none;
    QString field; ///< name of the control to go back to; empty leaves the focus alone
    int line = -1; ///< when the control is a grid: the row at fault
    Shown shown = Shown::in_box;
    /// Another user changed what the screen showed since it read it: the screen shows it again as stored.
    bool overtaken = false;
};

inline Refusal passing_refusal(const QString& text) {
    return {.text = text, .shown = Shown::as_passing_notice};
}

/// The answer of a check: nothing when all is well.
using Verdict = std::optional<Refusal>;

/// The answer of a rule that yields something unless it refuses.
template <class T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : answer_(std::move(value)) {}
    Outcome(Refusal refusal) : answer_(std::move(refusal)) {}

    Verdict refusal() const {
        const auto* refusal = std::get_if<Refusal>(&answer_);
        return refusal ? Verdict{*refusal} : std::nullopt;
    }
    const T& operator*() const { return std::get<T>(answer_); }
    T& operator*() { return std::get<T>(answer_); }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }

private:
    std::variant<T, Refusal> answer_;
};
