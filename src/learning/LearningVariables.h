#pragma once

// Computer skills learned, and the higher education and courses.
#define ZORB_LEARNING_VARIABLES(VAR, ARRAY)                                                                       \
    ARRAY(Int, obuzoper, 7, "1 once operating system course k is learned, in the order of its list")              \
    ARRAY(Int, obuzprog, 7, "1 once programming course k is learned, in the order of its list")                   \
    ARRAY(Int, obuzweb, 7, "1 once web course k is learned, in the order of its list")                            \
    ARRAY(Int, obuzobch, 6, "1 once general knowledge course k is learned, in the order of its list")             \
    ARRAY(Int, obuzofis, 5, "1 once office package course k is learned, in the order of its list")                \
    ARRAY(Int, obuzadmin, 5, "1 once administration course k is learned, in the order of its list")               \
    ARRAY(Int, obuzinet, 5, "1 once internet course k is learned, in the order of its list")                      \
    VAR(Int, z, "reserved: saved and loaded, no rule uses it")                                                    \
    VAR(Int, deletingubr, "scratch loop counter of clearing the other course lists' selections")                  \
    VAR(Int, pereszet, "set to 0 when the training screen is created; no rule reads it")                          \
    VAR(Int, proverkanalist, "list clicked last: 1 OS 2 programming 3 web 4 office 5 admin 6 internet 7 general") \
    VAR(Text, k, "reserved: saved and loaded, no rule uses it")                                                   \
    VAR(Text, otvet, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Text, u3, "reserved: saved and loaded, no rule uses it")                                                  \
    ARRAY(Int, koldnei, 11, "days left of each running course, in the order of the education offers")             \
    VAR(Int, medobr, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, texobr, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, ekoobr, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, arxobr, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, linobr, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, uriobr, "reserved: saved and loaded, no rule uses it")                                               \
    VAR(Int, kursvozd, "reserved: saved and loaded, no rule uses it")                                             \
    VAR(Int, kurskroika, "reserved: saved and loaded, no rule uses it")                                           \
    VAR(Int, kursmuz, "reserved: saved and loaded, no rule uses it")                                              \
    VAR(Int, kursastr, "reserved: saved and loaded, no rule uses it")                                             \
    VAR(Int, kursekz, "reserved: saved and loaded, no rule uses it")                                              \
    VAR(Int, kurssport, "reserved: saved and loaded, no rule uses it")
