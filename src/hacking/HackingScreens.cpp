/*
 * Declares Form19 and Form21 as bare windows whose only elements are timers, both marked not ready
 * and given no creation function.
 */
#include "engine/Layout.h"
#include "hacking/Hacking.h"

namespace zorb::hacking {

using namespace layout;

namespace {

constexpr ElementSpec kHackingElements[] = {
    timer("Timer1", 1000),
};

constexpr WindowSpec kHacking{.name = "Form19",
                              .caption = "Взлом(хакерская атака)",
                              .rect = {4, 120, 921, 456},
                              .background = kSkyBlue,
                              .ready = false};

// Element names are looked up within their own window, so Timer1 can appear in both forms.
constexpr ElementSpec kProcessElements[] = {
    timer("Timer1", 1000),
    timer("Timer2", 1),
    timer("Timer3", 1000),
    timer("Timer4", 1000),
};

constexpr WindowSpec kProcess{.name = "Form21",
                              .caption = "Процесс взлома",
                              .rect = {4, 120, 698, 515},
                              .background = kSkyBlue,
                              .ready = false};

}  // namespace

// The declaration holds the spec's address, so the spec has to be a static object and not a
// temporary.
constinit const ScreenDecl kTargetsScreen{&kHacking, kHackingElements};
constinit const ScreenDecl kAttackScreen{&kProcess, kProcessElements};

}  // namespace zorb::hacking
