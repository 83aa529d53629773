#pragma once

// The computer parts owned, one model and its level per category of the hardware shop.
#define ZORB_HARDWARE_VARIABLES(VAR, ARRAY)                                                                 \
    VAR(Text, mater, "the motherboard owned, as the shop names the model; empty while there is none")       \
    VAR(Text, proces, "the processor owned, as the shop names the model; empty while there is none")        \
    VAR(Text, operativ, "the memory module owned, as the shop names the model; empty while there is none")  \
    VAR(Text, videokarta, "the video card owned, as the shop names the model; empty while there is none")   \
    VAR(Text, monitors, "the monitor owned, as the shop names the model; empty while there is none")        \
    VAR(Text, soundkarta, "the sound card owned, as the shop names the model; empty while there is none")   \
    VAR(Text, vinzester, "the hard disk owned, as the shop names the model; empty while there is none")     \
    VAR(Text, netplata, "the network card owned, as the shop names the model; empty while there is none")   \
    VAR(Text, modem, "the modem owned, as the shop names the model; empty while there is none")             \
    VAR(Text, skaner, "the scanner owned, as the shop names the model; empty while there is none")          \
    VAR(Text, printer, "the printer owned, as the shop names the model; empty while there is none")         \
    VAR(Text, soundkol, "the speakers owned, as the shop names the model; empty while there is none")       \
    VAR(Text, klava, "the keyboard owned, as the shop names the model; empty while there is none")          \
    VAR(Text, mouse, "the mouse owned, as the shop names the model; empty while there is none")             \
    VAR(Text, webcam, "the web camera owned, as the shop names the model; empty while there is none")       \
    VAR(Text, cdpriv, "the CD drive owned, as the shop names the model; empty while there is none")         \
    VAR(Text, dvdpriv, "the DVD drive owned, as the shop names the model; empty while there is none")       \
    VAR(Text, cifrcam, "the digital camera owned, as the shop names the model; empty while there is none")  \
    VAR(Text, flashnos, "the flash drive owned, as the shop names the model; empty while there is none")    \
    VAR(Text, floppydisk, "the floppy drive owned, as the shop names the model; empty while there is none") \
    VAR(Text, microfon, "the microphone owned, as the shop names the model; empty while there is none")     \
    VAR(Text, sisblok, "the system unit owned, as the shop names the model; empty while there is none")     \
    VAR(Int, mater1, "the motherboard's level, 0 to 3")                                                     \
    VAR(Int, proces1, "the processor's level, 0 to 3")                                                      \
    VAR(Int, operativ1, "the memory module's level, 0 to 3")                                                \
    VAR(Int, videokarta1, "the video card's level, 0 to 3")                                                 \
    VAR(Int, monitors1, "the monitor's level, 0 to 3")                                                      \
    VAR(Int, soundkarta1, "the sound card's level, 0 to 3")                                                 \
    VAR(Int, vinzester1, "the hard disk's level, 0 to 3")                                                   \
    VAR(Int, netplata1, "the network card's level, 0 to 3; no rule reads it")                               \
    VAR(Int, modem1, "the modem's level, 0 to 3; no rule reads it")                                         \
    VAR(Int, skaner1, "the scanner's level, 0 to 3; no rule reads it")                                      \
    VAR(Int, printer1, "the printer's level, 0 to 3; no rule reads it")                                     \
    VAR(Int, soundkol1, "the speakers' level, 0 to 3; no rule reads it")                                    \
    VAR(Int, klava1, "the keyboard's level, 0 to 3")                                                        \
    VAR(Int, mouse1, "the mouse's level, 0 to 3")                                                           \
    VAR(Int, webcam1, "the web camera's level, 0 to 3; no rule reads it")                                   \
    VAR(Int, cdpriv1, "the CD drive's level, 0 to 3")                                                       \
    VAR(Int, dvdpriv1, "the DVD drive's level, 0 to 3; no rule reads it")                                   \
    VAR(Int, cifrcam1, "the digital camera's level, 0 to 3; no rule reads it")                              \
    VAR(Int, flashnos1, "the flash drive's level, 0 to 3; no rule reads it")                                \
    VAR(Int, floppydisk1, "the floppy drive's level, 0 to 3; no rule reads it")                             \
    VAR(Int, microfon1, "the microphone's level, 0 to 3; no rule reads it")                                 \
    VAR(Int, sisblok1, "the system unit's level, 0 to 3")                                                   \
    VAR(Int, i, "scratch loop counter of the shop; left at -1 after the brand menu closes")                 \
    VAR(Int, j, "scratch row counter of the shop's purchase loop")                                          \
    VAR(Int, peremlist, "reserved: saved and loaded, no rule uses it")
