#pragma once

// The player's companies: founding, workers, results, developments and improvements.
#define ZORB_COMPANIES_VARIABLES(VAR, ARRAY)                                                                      \
    VAR(Int, kolizfirm, "number of companies founded; their names are companys 1 to kolizfirm")                   \
    ARRAY(Int, massivvazn, 17, "companies founded of each kind, in the order of the founding offers; never read") \
    VAR(Text, nameofcompany, "the name typed for the company founded last")                                       \
    ARRAY(Text, companys, 50, "names of the founded companies in founding order; empty past kolizfirm")           \
    VAR(Int, stoimesiac, "monthly wage bill plus improvement costs in dollars, taken at every month end")         \
    ARRAY(Int, rabozie, 18, "workers hired of each kind, in the order of the hiring offers")                      \
    VAR(Int, provform26timer1, "1 once the statistics timer is started, so that resuming a pause restarts it")    \
    VAR(Int, vakansii, "vacancies: 5 per company plus the extra vacancies")                                       \
    VAR(Int, dopolklients, "extra clients from improvements and cheat codes")                                     \
    VAR(Int, dopolvakan, "extra vacancies from improvements")                                                     \
    VAR(Int, dopolprib2, "extra daily profit set by the character level bonus")                                   \
    VAR(Int, dopolpopul, "extra popularity points from improvements; may be negative")                            \
    VAR(Int, dopolprib, "extra daily profit from cheat codes")                                                    \
    VAR(Int, pribyl, "company profit per game day in dollars; may be negative")                                   \
    VAR(Int, ran1, "first random number of the last statistics tick, 0 to 99")                                    \
    VAR(Int, ran2, "second random number of the last statistics tick, 0 to 99")                                   \
    VAR(Int, obchprib, "business volume: companies times workers")                                                \
    VAR(Int, klients, "clients of the business")                                                                  \
    VAR(Int, rasxody, "company expenses per game day in dollars: half the profit")                                \
    VAR(Int, kolrab, "workers in all, as summed when the statistics screen was last opened")                      \
    VAR(Int, populiarnost, "business popularity in percent, at most 100")                                         \
    VAR(Int, effektrab, "workers' efficiency in percent, the profit multiplier; 1 at start")                      \
    ARRAY(Int, pribylofcom, 100, "reserved: saved and loaded, no rule uses them")                                 \
    VAR(Int, provform31timer1, "1 while the development timer is in use, so that resuming a pause restarts it")   \
    VAR(Int, israzrab, "1 while a company development runs")                                                      \
    VAR(Int, gotovnyi, "random 0 to 9 drawn when the last development finished; success if >= procentver")        \
    VAR(Int, denrazrabotki, "reserved: saved and loaded, no rule uses it")                                        \
    VAR(Int, procentver, "failure chance of the running development in tens of percent, 1 to 8; 0 none")          \
    VAR(Int, gotovnost, "progress of the running development in percent, 0 to 100 in steps of 5")                 \
    VAR(Int, predpribyl, "dollars the running development pays on success; 0 when none runs")                     \
    VAR(Int, nalogi, "1 once tax evasion is chosen: the monthly profit tax is no longer taken")                   \
    VAR(Int, pogashkredit, "monthly instalments repaid on the running credit, 0 to 4")                            \
    VAR(Int, kredit, "the running bank credit in dollars; 0 when there is none")                                  \
    VAR(Int, peredzopoi1, "first random number of the last tax evasion check, 0 to 9")                            \
    VAR(Int, peredzopoi2, "second random number of the last tax evasion check, 0 to zopa - 1")                    \
    VAR(Int, zopa, "how many times tax evasion has been chosen")
