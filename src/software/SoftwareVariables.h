#pragma once

// The installed programs and the install screen's choice of list.
#define ZORB_SOFTWARE_VARIABLES(VAR, ARRAY)                                                                   \
    VAR(Text, opersis, "the installed operating system, as the install list names it; empty while none")      \
    VAR(Text, lanprog, "the main programming language, the one installed last; empty while none")             \
    VAR(Text, antivir, "the installed antivirus, as the install list names it; empty while none")             \
    VAR(Int, opersis1, "rank of the installed system, 1 Windows 95 to 8 Linux Red Hat; 0 while none")         \
    VAR(Int, lanprog1, "rank of the main language, its row in the language list, 1 to 10; 0 while none")      \
    ARRAY(Text, ofprog, 10, "name of office program k once installed, else empty; only 1 to 8 are used")      \
    ARRAY(Text, sisprog, 10, "name of system program k once installed, else empty; only 1 to 5 are used")     \
    ARRAY(Text, inetprog, 10, "name of internet program k once installed, else empty; only 1 to 8 are used")  \
    VAR(Int, lp, "1 while the language list was clicked last, so installing acts on it")                      \
    VAR(Int, fp, "1 while the office list was clicked last, so installing acts on it")                        \
    VAR(Int, an, "1 while the antivirus list was clicked last, so installing acts on it")                     \
    VAR(Int, sp, "1 while the system program list was clicked last, so installing acts on it")                \
    VAR(Int, ie, "1 while the internet program list was clicked last, so installing acts on it")              \
    VAR(Int, focusid, "scratch loop counter of clearing the other lists' selections")                         \
    VAR(Int, countprog, "reserved: saved and loaded, no rule uses it")                                        \
    VAR(RunInt, antivirLevel, "rank of the installed antivirus, 1 to 3; 0 while none")                        \
    VAR(RunInt, osListActive, "1 while the operating system list was clicked last, so installing acts on it")
