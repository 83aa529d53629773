#pragma once

// The player's own development project, one at a time.
#define ZORB_PROJECTS_VARIABLES(VAR, ARRAY)                                                                   \
    VAR(Int, dengiproekt, "sale price in dollars of the project running or finished and unsold; 0 when none") \
    VAR(Int, sterraz, "scratch loop counter of clearing the list selections")                                 \
    VAR(Int, dayofend, "scratch: the current day while a project's end date is worked out")                   \
    VAR(Int, procentraz, "progress of the running project in percent")                                        \
    VAR(Int, denraz, "development time in days of the running project; 0 when none")
