#pragma once

// The casino: chips, the roulette bets and the slot machine.
#define ZORB_CASINO_VARIABLES(VAR, ARRAY)                                                                       \
    ARRAY(Int, krasnye, 18, "the red numbers of the wheel in rising order, filled when the casino is created")  \
    ARRAY(Int, zernye, 18, "the black numbers of the wheel in rising order, filled when the casino is created") \
    ARRAY(Int, stolbec10, 12, "the numbers of the first column: 1, 4, 7 ... 34")                                \
    ARRAY(Int, stolbec20, 12, "the numbers of the second column: 2, 5, 8 ... 35")                               \
    ARRAY(Int, stolbec30, 12, "the numbers of the third column: 3, 6, 9 ... 36")                                \
    ARRAY(Int, dengicasino, 37, "element n + 1: the stake on number n while that bet waits for the spin")       \
    ARRAY(Int, zislacasino, 37, "element n + 1: 1 while a bet on number n (0 to 36) waits for the spin")        \
    VAR(Int, zislo11, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, zislo22, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, smezn, "reserved: saved and loaded, no rule uses it")                                              \
    VAR(Int, stavkasmezn, "reserved: saved and loaded, no rule uses it")                                        \
    VAR(Int, stolbec1, "1 while a bet on the first column waits for the spin")                                  \
    VAR(Int, stolbec2, "1 while a bet on the second column waits for the spin")                                 \
    VAR(Int, stolbec3, "1 while a bet on the third column waits for the spin")                                  \
    VAR(Int, stavkastolbec1, "stake in chips of the waiting bet on the first column")                           \
    VAR(Int, stavkastolbec2, "stake in chips of the waiting bet on the second column")                          \
    VAR(Int, stavkastolbec3, "stake in chips of the waiting bet on the third column")                           \
    VAR(Int, duzina1, "1 while a bet on the first dozen (1 to 12) waits for the spin")                          \
    VAR(Int, duzina2, "1 while a bet on the second dozen (13 to 24) waits for the spin")                        \
    VAR(Int, duzina3, "1 while a bet on the third dozen (25 to 36) waits for the spin")                         \
    VAR(Int, stavkaduzina1, "stake in chips of the waiting bet on the first dozen")                             \
    VAR(Int, stavkaduzina2, "stake in chips of the waiting bet on the second dozen")                            \
    VAR(Int, stavkaduzina3, "stake in chips of the waiting bet on the third dozen")                             \
    VAR(Int, zetnoe, "1 while a bet on even (0 counts as even) waits for the spin")                             \
    VAR(Int, nezetnoe, "1 while a bet on odd waits for the spin")                                               \
    VAR(Int, stavkazetnoe, "stake in chips of the waiting bet on even")                                         \
    VAR(Int, stavkanezetnoe, "stake in chips of the waiting bet on odd")                                        \
    VAR(Int, odinvosem, "1 while a bet on 1 to 18 waits for the spin")                                          \
    VAR(Int, trishest, "1 while a bet on 19 to 36 waits for the spin")                                          \
    VAR(Int, stavkaodinvosem, "stake in chips of the waiting bet on 1 to 18")                                   \
    VAR(Int, stavkatrishest, "stake in chips of the waiting bet on 19 to 36")                                   \
    VAR(Int, krasnoe, "1 while a bet on red waits for the spin")                                                \
    VAR(Int, zernoe, "1 while a bet on black waits for the spin")                                               \
    VAR(Int, stavkakrasnoe, "stake in chips of the waiting bet on red")                                         \
    VAR(Int, stavkazernoe, "stake in chips of the waiting bet on black")                                        \
    VAR(Int, dollarsfishki, "dollars asked for at the last exchange into chips")                                \
    VAR(Int, szetzik, "scratch loop counter of the spin")                                                       \
    VAR(Int, defeat, "within a spin, 1 once a bet has won; cleared when the spin ends")                         \
    VAR(Int, proverkastavka, "1 while at least one roulette bet waits for the spin")                            \
    VAR(Int, proverkai, "scratch loop counter of the spin")                                                     \
    VAR(Int, zapusk, "number drawn by the last spin, 0 to 36")                                                  \
    VAR(Int, proverkacasino, "casino view shown: 0 lobby, 1 roulette, 2 slot machine")                          \
    VAR(Int, dollars, "reserved: saved and loaded, no rule uses it")                                            \
    VAR(Int, stavka, "the last stake placed, in chips")                                                         \
    VAR(Int, zislocasino, "the number chosen for the last number bet, 0 to 36")                                 \
    VAR(Int, fishki, "the player's chips, a dollar each; slot pulls may take them below zero")                  \
    VAR(Text, stavkastring1, "the last stake typed, as text")                                                   \
    VAR(Text, stavkastring, "the last roulette number typed, as text")                                          \
    VAR(Text, fishkiinput, "the last amount typed for an exchange, as text")                                    \
    VAR(Int, timerinteger, "seconds elapsed in the running slot machine pull, 0 to 4; 0 when idle")             \
    VAR(Int, kartinka1, "symbol on the left reel, 1 to 9")                                                      \
    VAR(Int, kartinka2, "symbol on the middle reel, 1 to 9")                                                    \
    VAR(Int, kartinka3, "symbol on the right reel, 1 to 9")
