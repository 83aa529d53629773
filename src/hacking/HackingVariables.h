#pragma once

// Attacks on other systems: the target level and the scripted hacking process.
#define ZORB_HACKING_VARIABLES(VAR, ARRAY)                                                          \
    VAR(Int, levelofvzlom, "security level of the attack started last, 1 to 8; decides the reward") \
    VAR(Int, access, "tick counter of the ACCESS DENIED animation, 0 to 5")                         \
    VAR(Text, login, "the login typed last at a level 7 or 8 prompt")                               \
    VAR(Int, porty, "port counter of the scan; after the scan, the number of the unprotected port") \
    VAR(Int, processvzloma, "step of the hacking script, 0 before the start, up to 16")             \
    VAR(Int, invalidport, "port at which the scan stops, drawn from 0 to 4999")                     \
    VAR(Int, trojancreate, "line counter of the trojan listing, 0 to 18")                           \
    VAR(Int, ozistlistbox, "scratch counter used while the lists are emptied at disconnection")     \
    VAR(RunText, hackPassword, "the password typed last at a level 7 or 8 prompt")
