#pragma once

// The job, entertainment and the character level.
#define ZORB_WORK_VARIABLES(VAR, ARRAY)                                                                               \
    VAR(Int, zarplata, "daily wage of the current job in dollars; 1 is the unemployment benefit")                     \
    VAR(Text, u4, "reserved: saved and loaded, no rule uses it")                                                      \
    VAR(Text, q, "reserved: saved and loaded, no rule uses it")                                                       \
    ARRAY(Int, yrovni, 10, "reserved: saved and loaded, no rule uses them")                                           \
    VAR(Int, pribnas, "mood bonus of the level being granted, in percent points")                                     \
    VAR(Int, pribdeng, "money bonus of the level being granted, in dollars")                                          \
    VAR(Int, pribgue, "site visitors bonus of the level being granted")                                               \
    VAR(Int, pribprib, "profit bonus of the level being granted: the extra daily company profit it sets")             \
    VAR(Int, proverkacikla, "scratch: where the last search for a pending level stopped")                             \
    VAR(Int, poslznaz, "reserved: saved and loaded, no rule uses it")                                                 \
    VAR(Int, proverkayrovnia, "next character level to grant, 1 to 10; 11 once all are granted")                      \
    VAR(Text, status, "the status last chosen on the level screen; empty until the first")                            \
    ARRAY(RunInt, levelReached, 10, "1 once the experience has reached level k's threshold; recomputed every second")
