#pragma once

#include <QObject>
#include <functional>
#include <ucontext.h>
#include <vector>

/// Runs a program and its event loops on a stack of their own, in turns with the test.
///
/// A modal window does not return until it is answered, and the answer is the test's next line. So the
/// program runs until it waits for input, however deeply nested, and is then suspended right there while
/// the test goes on. There is one thread, so the test may look at any widget meanwhile.
class ProgramStack : public QObject {
public:
    ProgramStack();
    /// Ends every event loop, so that the program unwinds and destroys what it made.
    ~ProgramStack() override;

    /// Does this within the program, and returns when the program next waits for input.
    void run(std::function<void()> action);

private:
    static void enter();
    void resume();
    void suspend();
    void on_about_to_wait();

    std::vector<char> memory_;
    ucontext_t program_{};
    ucontext_t test_{};
    const void* test_stack_ = nullptr;
    size_t test_stack_size_ = 0;
    int rounds_left_ = 0;
    bool in_program_ = false;
    bool ended_ = false;
};
