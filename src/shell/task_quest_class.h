#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/prelude.h"

namespace ClientCore {

// One step of a queue. Whoever does its work sets IsFinish, at once or frames later.
struct TaskClass {
    bool IsFinish = false;
    Action Task;  // given up when it runs, so it may hold on to its own task
    std::string Name;
};

using TaskPtr = std::shared_ptr<TaskClass>;

// Runs tasks one at a time, in the order they came. There is no time-out: a task that never finishes holds the queue.
// One whose action throws is a fault, and counts as finished.
class TaskQuestClass : public Component {
public:
    bool IsWorking = false;
    std::deque<TaskPtr> TaskList;  // the running task stays at the front until it has finished

    // In an idle queue the action runs before this returns.
    void CreatTask(TaskPtr task, std::string name, Action action);
    // Starts the queue if it is idle.
    void CallTask();

protected:
    void OnDestroy() override;

private:
    Routine Doing();
};

}  // namespace ClientCore
