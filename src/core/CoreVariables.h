#pragma once

// The player, the calendar, the money flows, the victory and the reserved values.
#define ZORB_CORE_VARIABLES(VAR, ARRAY)                                                                       \
    VAR(Int, d, "money in whole dollars; charges may take it below zero")                                     \
    VAR(Int, o, "experience points")                                                                          \
    VAR(Int, l, "mood in percent, 0 to 100; 30 seconds at 0 lose the game")                                   \
    VAR(Int, l1, "seconds spent at mood 0 so far, 0 to 30; at 30 the game is lost")                           \
    VAR(Int, proi, "1 once the game is lost")                                                                 \
    VAR(Int, pobeda, "1 once the victory was announced, so it is announced only once")                        \
    VAR(Int, day, "day of the current month, 0 to the month's length - 1")                                    \
    VAR(Int, day5, "weekday, 0 Monday to 6 Sunday")                                                           \
    VAR(Int, mesiac, "month, 0 January to 11 December")                                                       \
    VAR(Int, god, "calendar year; 2000 in a new game")                                                        \
    VAR(Int, s, "game days played")                                                                           \
    VAR(Int, allprib, "company profit earned since the last month end, the base of the profit tax")           \
    VAR(Int, minusmesiac, "standing monthly charges (courses, gym, hosting, site extras), in dollars")        \
    VAR(Int, opisraz, "daily step of the running personal project in percent; 0 while none runs")             \
    VAR(Int, onpeut, "1 while a finished personal project waits to be sold on the job site")                  \
    VAR(Int, oziststati, "loop index of the company list rebuilt when the statistics screen opens")           \
    VAR(Int, lanrus, "1: Russian interface language, the only interface there is")                            \
    VAR(Int, laneng, "English interface flag; stays 0, there is no English interface")                        \
    VAR(Int, lanfra, "French interface flag; stays 0, there is no French interface")                          \
    VAR(Int, virusdet, "reserved: saved and loaded, no rule uses it")                                         \
    VAR(Int, cmer, "reserved: saved and loaded, no rule uses it")                                             \
    VAR(Int, reputation, "reserved: saved and loaded, no rule uses it")                                       \
    VAR(Int, rabtim, "reserved: saved and loaded, no rule uses it")                                           \
    VAR(Int, rabpay, "reserved: saved and loaded, no rule uses it")                                           \
    VAR(Int, shit1, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit2, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit3, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit4, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit5, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit6, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit7, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit8, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit9, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, shit, "reserved: saved and loaded, no rule uses it")                                             \
    VAR(Int, ypov, "reserved: saved and loaded, no rule uses it")                                             \
    VAR(Int, yrov2, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, timpro, "reserved: saved and loaded, no rule uses it")                                           \
    VAR(Int, timpro1, "reserved: saved and loaded, no rule uses it")                                          \
    VAR(Int, timpro2, "reserved: saved and loaded, no rule uses it")                                          \
    VAR(Int, timpro3, "reserved: saved and loaded, no rule uses it")                                          \
    VAR(Int, i1, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, op, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, a, "reserved: saved and loaded, no rule uses it")                                                \
    VAR(Int, awd, "reserved: saved and loaded, no rule uses it")                                              \
    VAR(Int, n, "reserved: saved and loaded, no rule uses it")                                                \
    VAR(Text, y, "the money as decimal text, written when the main screen is created")                        \
    VAR(Text, u, "the experience as decimal text, written when the main screen is created")                   \
    VAR(Text, h, "the mood as decimal text, as last shown by the mood tick")                                  \
    VAR(Text, p, "the day of the month as decimal text, as last shown by the day tick")                       \
    VAR(Text, god1, "the year as decimal text, as last shown by the day tick")                                \
    VAR(Int, variantofvictory, "chosen victory: 0 none, 1 company profit, 2 experience, 3 money, 4 visitors") \
    VAR(Int, ytuyg, "experience that wins victory variant 2; 50000 to 100000 once confirmed")                 \
    VAR(Int, parol, "reserved: saved and loaded, no rule uses it")
