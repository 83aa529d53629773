#pragma once

// Every variable of the game, by the name under which the save file and the script runner know it.
// Each list takes four macros: INT(name), TEXT(name), INT_ARRAY(name, last), TEXT_ARRAY(name, last);
// arrays are indexed from 1 to `last`. The start value of every variable is 0 or empty: the few other
// start values are set by the creation steps of the windows, as the game always did.

// Player, calendar and money flows of the main screen.
#define ZORB_CORE_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                                   \
    INT(d) INT(o) INT(l) INT(l1) INT(proi) INT(pobeda) INT(day) INT(day5) INT(mesiac) INT(god) INT(s)          \
    INT(allprib) INT(minusmesiac) INT(opisraz) INT(onpeut) INT(oziststati) INT(lanrus) INT(laneng)            \
    INT(lanfra) INT(virusdet) INT(cmer) INT(reputation) INT(rabtim) INT(rabpay) INT(shit1) INT(shit2)          \
    INT(shit3) INT(shit4) INT(shit5) INT(shit6) INT(shit7) INT(shit8) INT(shit9) INT(shit) INT(ypov)           \
    INT(yrov2) INT(timpro) INT(timpro1) INT(timpro2) INT(timpro3) INT(i1) INT(op) INT(a) INT(awd) INT(n)       \
    TEXT(y) TEXT(u) TEXT(h) TEXT(p) TEXT(god1)                                                                 \
    INT(variantofvictory) INT(ytuyg) INT(parol)

#define ZORB_HARDWARE_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                               \
    TEXT(mater) TEXT(proces) TEXT(operativ) TEXT(videokarta) TEXT(monitors) TEXT(soundkarta) TEXT(vinzester)   \
    TEXT(netplata) TEXT(modem) TEXT(skaner) TEXT(printer) TEXT(soundkol) TEXT(klava) TEXT(mouse) TEXT(webcam)  \
    TEXT(cdpriv) TEXT(dvdpriv) TEXT(cifrcam) TEXT(flashnos) TEXT(floppydisk) TEXT(microfon) TEXT(sisblok)      \
    INT(mater1) INT(proces1) INT(operativ1) INT(videokarta1) INT(monitors1) INT(soundkarta1) INT(vinzester1)   \
    INT(netplata1) INT(modem1) INT(skaner1) INT(printer1) INT(soundkol1) INT(klava1) INT(mouse1) INT(webcam1)  \
    INT(cdpriv1) INT(dvdpriv1) INT(cifrcam1) INT(flashnos1) INT(floppydisk1) INT(microfon1) INT(sisblok1)      \
    INT(i) INT(j) INT(peremlist)

#define ZORB_SOFTWARE_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                               \
    TEXT(opersis) TEXT(lanprog) TEXT(antivir) INT(opersis1) INT(lanprog1)                                      \
    TEXT_ARRAY(ofprog, 10) TEXT_ARRAY(sisprog, 10) TEXT_ARRAY(inetprog, 10)                                    \
    INT(lp) INT(fp) INT(an) INT(sp) INT(ie) INT(focusid) INT(countprog)

#define ZORB_LEARNING_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                               \
    INT_ARRAY(obuzoper, 7) INT_ARRAY(obuzprog, 7) INT_ARRAY(obuzweb, 7) INT_ARRAY(obuzobch, 6)                 \
    INT_ARRAY(obuzofis, 5) INT_ARRAY(obuzadmin, 5) INT_ARRAY(obuzinet, 5)                                      \
    INT(z) INT(deletingubr) INT(pereszet) INT(proverkanalist) TEXT(k) TEXT(otvet) TEXT(u3)                     \
    INT_ARRAY(koldnei, 11)                                                                                     \
    INT(medobr) INT(texobr) INT(ekoobr) INT(arxobr) INT(linobr) INT(uriobr) INT(kursvozd) INT(kurskroika)      \
    INT(kursmuz) INT(kursastr) INT(kursekz) INT(kurssport)

#define ZORB_WORK_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                                   \
    INT(zarplata) TEXT(u4) TEXT(q)                                                                             \
    INT_ARRAY(yrovni, 10) INT(pribnas) INT(pribdeng) INT(pribgue) INT(pribprib) INT(proverkacikla)            \
    INT(poslznaz) INT(proverkayrovnia) TEXT(status)

#define ZORB_INTERNET_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                               \
    INT(poslerefresh) INT(godvirusa) INT(mesiacvirusa) INT(denvirusa) INT(godresresh) INT(mesiacrefresh)       \
    INT(denrefresh) INT(provform10timer1) INT(provform10timer2) INT(razvl) INT(zas) INT(minuta) INT(sekunda)   \
    INT(timeofpodkl) INT(podkl) INT(ochibka) INT(vidochibki) INT(proverkapodkl) TEXT(proekt) TEXT(prosmotr)   \
    INT(provform27timer1) INT(popul) INT(obnov) INT(dizain) INT(ostmestanasaite) INT(mestonasaite)            \
    INT(szetzikcount) INT(hosts) INT(allposech) INT(koefrandom) INT(randomhosts) INT(randomposech)             \
    INT(randomminus) TEXT(domen) TEXT(hosting)

#define ZORB_PROJECTS_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                               \
    INT(dengiproekt) INT(sterraz) INT(dayofend) INT(procentraz) INT(denraz)

#define ZORB_HACKING_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                                \
    INT(levelofvzlom) INT(access) TEXT(login) INT(porty) INT(processvzloma) INT(invalidport)                    \
    INT(trojancreate) INT(ozistlistbox)

#define ZORB_COMPANIES_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                              \
    INT(kolizfirm) INT_ARRAY(massivvazn, 17) TEXT(nameofcompany) TEXT_ARRAY(companys, 50) INT(stoimesiac)      \
    INT_ARRAY(rabozie, 18) INT(provform26timer1) INT(vakansii) INT(dopolklients) INT(dopolvakan)              \
    INT(dopolprib2) INT(dopolpopul) INT(dopolprib) INT(pribyl) INT(ran1) INT(ran2) INT(obchprib) INT(klients)  \
    INT(rasxody) INT(kolrab) INT(populiarnost) INT(effektrab) INT_ARRAY(pribylofcom, 100)                      \
    INT(provform31timer1) INT(israzrab) INT(gotovnyi) INT(denrazrabotki) INT(procentver) INT(gotovnost)       \
    INT(predpribyl) INT(nalogi) INT(pogashkredit) INT(kredit) INT(peredzopoi1) INT(peredzopoi2) INT(zopa)

#define ZORB_CASINO_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)                                                 \
    INT_ARRAY(krasnye, 18) INT_ARRAY(zernye, 18) INT_ARRAY(stolbec10, 12) INT_ARRAY(stolbec20, 12)             \
    INT_ARRAY(stolbec30, 12) INT_ARRAY(dengicasino, 37) INT_ARRAY(zislacasino, 37)                             \
    INT(zislo11) INT(zislo22) INT(smezn) INT(stavkasmezn) INT(stolbec1) INT(stolbec2) INT(stolbec3)            \
    INT(stavkastolbec1) INT(stavkastolbec2) INT(stavkastolbec3) INT(duzina1) INT(duzina2) INT(duzina3)         \
    INT(stavkaduzina1) INT(stavkaduzina2) INT(stavkaduzina3) INT(zetnoe) INT(nezetnoe) INT(stavkazetnoe)      \
    INT(stavkanezetnoe) INT(odinvosem) INT(trishest) INT(stavkaodinvosem) INT(stavkatrishest) INT(krasnoe)    \
    INT(zernoe) INT(stavkakrasnoe) INT(stavkazernoe) INT(dollarsfishki) INT(szetzik) INT(defeat)              \
    INT(proverkastavka) INT(proverkai) INT(zapusk) INT(proverkacasino) INT(dollars) INT(stavka)              \
    INT(zislocasino) INT(fishki) TEXT(stavkastring1) TEXT(stavkastring) TEXT(fishkiinput)                     \
    INT(timerinteger) INT(kartinka1) INT(kartinka2) INT(kartinka3)

// All saved variables, subsystem by subsystem.
#define ZORB_SAVED_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)      \
    ZORB_CORE_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)           \
    ZORB_HARDWARE_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)       \
    ZORB_SOFTWARE_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)       \
    ZORB_LEARNING_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)       \
    ZORB_WORK_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)           \
    ZORB_INTERNET_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)       \
    ZORB_PROJECTS_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)       \
    ZORB_HACKING_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)        \
    ZORB_COMPANIES_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)      \
    ZORB_CASINO_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY)

// The five variables that live only for the run: loading a game leaves them as they are.
#define ZORB_UNSAVED_VARIABLES(INT, TEXT, INT_ARRAY, TEXT_ARRAY) \
    INT(virusKind) INT(antivirLevel) INT(osListActive) INT_ARRAY(levelReached, 10) TEXT(hackPassword)
