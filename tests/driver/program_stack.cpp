/*
 * Swaps one thread between two contexts, the test's and the program's. resume enters the program
 * and returns when suspend swaps back, as the event loop is about to block, or when enter ends.
 * run posts its action before the swap, so that the program's own loop carries it out.
 */
#include "tests/driver/program_stack.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

// Present only under the address sanitizer, which must be told of each change of stack.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void**, const void*, size_t);   // NOLINT
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void*, const void**, size_t*); // NOLINT
}

namespace {

constexpr size_t stack_size = 4 << 20;
/// Turns of the event loop that let everything posted by an action settle.
constexpr int settling_rounds = 6;

// makecontext passes int arguments only, so enter finds its object here. The constructor resumes
// at once, before another object could overwrite it.
ProgramStack* entering = nullptr;

void leaving_for(void** saved, const void* stack, size_t size) {
    if (__sanitizer_start_switch_fiber) __sanitizer_start_switch_fiber(saved, stack, size);
}

void arrived(void* saved, const void** from = nullptr, size_t* size = nullptr) {
    if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(saved, from, size);
}

} // namespace

ProgramStack::ProgramStack() : memory_(stack_size) {
    getcontext(&program_);
    program_.uc_stack = {.ss_sp = memory_.data(), .ss_size = memory_.size()};
    program_.uc_link = &test_;
    makecontext(&program_, enter, 0);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &ProgramStack::on_about_to_wait);
    entering = this;
    resume();
}

// Unwinding code may start a new loop, so exit is sent until enter has ended. Deletions still
// pending then have no loop left to carry them out.
ProgramStack::~ProgramStack() {
    while (!ended_) run([] { QCoreApplication::exit(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramStack::enter() {
    ProgramStack* self = entering;
    arrived(nullptr, &self->test_stack_, &self->test_stack_size_);
    QApplication::exec();
    self->ended_ = true;
    // Null tells the sanitizer that this stack will not be entered again.
    leaving_for(nullptr, self->test_stack_, self->test_stack_size_);
}

void ProgramStack::run(std::function<void()> action) {
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    resume();
}

void ProgramStack::resume() {
    rounds_left_ = settling_rounds;
    in_program_ = true;
    void* saved = nullptr;
    leaving_for(&saved, memory_.data(), memory_.size());
    swapcontext(&test_, &program_);
    arrived(saved);
    in_program_ = false;
}

void ProgramStack::suspend() {
    void* saved = nullptr;
    leaving_for(&saved, test_stack_, test_stack_size_);
    swapcontext(&program_, &test_);
    arrived(saved);
}

void ProgramStack::on_about_to_wait() {
    if (!in_program_) return;
    // From 6 rounds, five waits are cut short by wakeUp and the sixth suspends. After a
    // suspension, wakeUp makes the loop turn again instead of sleeping.
    if (--rounds_left_ <= 0) suspend();
    QAbstractEventDispatcher::instance()->wakeUp();
}
