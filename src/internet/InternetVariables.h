#pragma once

// The dial-up connection, the infections and the player's own web site.
#define ZORB_INTERNET_VARIABLES(VAR, ARRAY)                                                                      \
    VAR(Int, poslerefresh, "game days since the last antivirus update; a virus can be removed up to 10")         \
    VAR(Int, godvirusa, "year of the last infection")                                                            \
    VAR(Int, mesiacvirusa, "month of the last infection, 0 January to 11 December")                              \
    VAR(Int, denvirusa, "day of the month of the last infection")                                                \
    VAR(Int, godresresh, "year of the last antivirus update")                                                    \
    VAR(Int, mesiacrefresh, "month of the last antivirus update, 0 January to 11 December")                      \
    VAR(Int, denrefresh, "day of the month of the last antivirus update")                                        \
    VAR(Int, provform10timer1, "1 while the dial-up script timer runs, so that resuming a pause restarts it")    \
    VAR(Int, provform10timer2, "1 while the connection clock timer runs, so that resuming a pause restarts it")  \
    VAR(Int, razvl, "last draw of the entertainment site: 0 mood up by 3, 1 nothing")                            \
    VAR(Int, zas, "hours of the connection clock")                                                               \
    VAR(Int, minuta, "minutes of the connection clock, 0 to 59")                                                 \
    VAR(Int, sekunda, "seconds of the connection clock, 0 to 59")                                                \
    VAR(Int, timeofpodkl, "seconds online in the current connection; billed at 1$ per two seconds when it ends") \
    VAR(Int, podkl, "seconds of the current connection attempt; 0 before it starts")                             \
    VAR(Int, ochibka, "1 if the current connection attempt is to fail")                                          \
    VAR(Int, vidochibki, "failure of the attempt: 0 login refused, 1 device busy, 2 remote computer silent")     \
    VAR(Int, proverkapodkl, "1 while connected")                                                                 \
    VAR(Text, proekt, "the last answer typed to the job site's question whether to sell the project")            \
    VAR(Text, prosmotr, "the last answer typed to the online or offline viewing question")                       \
    VAR(Int, provform27timer1, "1 once the site's visitor timer has ticked, so that resuming restarts it")       \
    VAR(Int, popul, "site popularity in percent, 0 to 100; falls by 1 every visitor tick")                       \
    VAR(Int, obnov, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, dizain, "site design rating in percent, 0 to 100; falls by 1 every visitor tick")                   \
    VAR(Int, ostmestanasaite, "free space on the site in MB")                                                    \
    VAR(Int, mestonasaite, "total space of the site in MB")                                                      \
    VAR(Int, szetzikcount, "1 once the visitor counter is installed on the site")                                \
    VAR(Int, hosts, "total site visitors, never falling; a million wins victory variant 4")                      \
    VAR(Int, allposech, "total visits counted by the installed visitor counter")                                 \
    VAR(Int, koefrandom, "visits per visitor drawn at the last visitor tick, 1 to 4")                            \
    VAR(Int, randomhosts, "new visitors of the last visitor tick, 0 to 9")                                       \
    VAR(Int, randomposech, "visits of the last visitor tick: total visitors times the drawn factor")             \
    VAR(Int, randomminus, "set to 0 on every visitor tick; no rule reads it")                                    \
    VAR(Text, domen, "reserved: saved and loaded, no rule uses it")                                              \
    VAR(Text, hosting, "hosting service chosen when the site was created; empty while there is no site")         \
    VAR(RunInt, virusKind, "pest caught on connecting: 0 none, 1 virus, 2 trojan, 3 spyware")
