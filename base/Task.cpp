/*
 * Joins tasks of whatever result into one, and gives callbacks and errors a common path.
 */
#include "base/Task.h"

namespace base {

void AnyTask::WhenDone(std::function<void()> function) const {
    if (state)
        state->WhenDone(std::move(function));
    else
        function();
}

void AnyTask::ThrowUnlessSucceeded() const {
    if (!IsDone())
        throw InvalidOperationError("The task has no result yet.");
    if (const std::exception_ptr error = Failure())
        std::rethrow_exception(error);
}

Task<std::size_t> WhenAnyOf(const std::vector<AnyTask>& tasks) {
    CompletionSource<std::size_t> first;
    // Later calls find the source claimed and change nothing.
    for (std::size_t index = 0; index < tasks.size(); ++index)
        tasks[index].WhenDone([first, index] { first.SetResult(index); });
    return first.GetTask();
}

Task<> WhenAllOf(std::vector<AnyTask> tasks) {
    std::exception_ptr firstError;
    for (const AnyTask& task : tasks) {
        co_await WhenAny(task);
        // WhenAny waits without throwing, so the loop reaches every task. Asking each for its
        // Failure marks it as handled; the error kept is the first in list order, not in time.
        if (const std::exception_ptr error = task.Failure(); !firstError)
            firstError = error;
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace base
