#include "shell/task_quest_class.h"

namespace ClientCore {

void TaskQuestClass::CreatTask(TaskPtr task, std::string name, Action action) {
    task->Task = std::move(action);
    task->Name = std::move(name);
    TaskList.push_back(std::move(task));
    CallTask();
}

void TaskQuestClass::CallTask() {
    if (!std::exchange(IsWorking, true)) StartRoutine(Doing());
}

// An action usually holds its own task; left in place, the two would keep each other alive.
void TaskQuestClass::OnDestroy() {
    for (const TaskPtr& task : TaskList) task->Task = nullptr;
}

Routine TaskQuestClass::Doing() {
    while (IsAlive() && !TaskList.empty()) {
        const TaskPtr task = TaskList.front();
        if (!Log::Guard("task " + task->Name, [&] { Invoke(std::exchange(task->Task, {})); })) task->IsFinish = true;
        co_await Until([&] { return task->IsFinish; });
        TaskList.pop_front();
    }
    IsWorking = false;
}

}  // namespace ClientCore
