#pragma once

// Every variable of the game, by the name under which the save file and the script runner know it. Each
// subsystem declares its own variables in its folder, one a line with its meaning:
//   VAR(kind, name, meaning)          a single value
//   ARRAY(kind, name, last, meaning)  an array indexed from 1 to `last`, as the game counts
// The kind is Int or Text for a variable the save file keeps, RunInt or RunText for one that lives only for
// the run (loading a game leaves it as it is). The start value of every variable is 0 or empty: the few other
// start values are set by the creation steps of the windows, as the game always did.

#include "casino/CasinoVariables.h"
#include "companies/CompaniesVariables.h"
#include "core/CoreVariables.h"
#include "hacking/HackingVariables.h"
#include "hardware/HardwareVariables.h"
#include "internet/InternetVariables.h"
#include "learning/LearningVariables.h"
#include "projects/ProjectsVariables.h"
#include "software/SoftwareVariables.h"
#include "work/WorkVariables.h"

// All of them, subsystem by subsystem. A new subsystem adds its line here.
#define ZORB_GAME_VARIABLES(VAR, ARRAY)      \
    ZORB_CORE_VARIABLES(VAR, ARRAY)          \
    ZORB_HARDWARE_VARIABLES(VAR, ARRAY)      \
    ZORB_SOFTWARE_VARIABLES(VAR, ARRAY)      \
    ZORB_LEARNING_VARIABLES(VAR, ARRAY)      \
    ZORB_WORK_VARIABLES(VAR, ARRAY)          \
    ZORB_INTERNET_VARIABLES(VAR, ARRAY)      \
    ZORB_PROJECTS_VARIABLES(VAR, ARRAY)      \
    ZORB_HACKING_VARIABLES(VAR, ARRAY)       \
    ZORB_COMPANIES_VARIABLES(VAR, ARRAY)     \
    ZORB_CASINO_VARIABLES(VAR, ARRAY)
