#pragma once

#include "game/core/Vocabulary.h"

namespace game {

class WorkerNPC;

/// One talk about a salary, shared by the candidate, the game manager and the screen.
struct WorkerNegotiationsContext {
    Ref<WorkerNPC> NPCObject;
    std::string NPCName;
    int WorkTime = 0;   ///< Hours until night.
    int CoreSalary = 0; ///< What the candidate asks for, in dollars.
    bool Success = false;
    int NegotiatedSalary = 0;
    Event<const WorkerNegotiationsContext&> OnCompleted; ///< Raised once, hired or not.
};

} // namespace game
