// The scripts.ini the end-to-end tests and the benchmarks start from.
#pragma once

#include <string>

namespace qmtest {

// A scripts.ini as the game ships it: comments, other missions' sections, CRLF endings.
inline const std::string kScriptsIni = "; Settings of the multiplayer mission scripts.\r\n"
                                       "\r\n"
                                       "[Mul_Patrol]\r\n"
                                       "Waves=3\r\n"
                                       "\r\n"
                                       "[Mul_Vantora]\r\n"
                                       "; Vantora: AI fleets generated from the options below.\r\n"
                                       "multiplier=1.25\r\n"
                                       "type=0\r\n"
                                       "rrace=255\r\n"
                                       "srace=65663\r\n"
                                       "race=0\r\n"
                                       "hull=8184\r\n"
                                       "hullpercentA=1093813840\r\n"
                                       "hullpercentB=339160380\r\n"
                                       "hullpercentC=657950\r\n"
                                       "era=2\r\n"
                                       "X1EraSettings=1\r\n"
                                       "ModSupport=-9\r\n"
                                       "\r\n"
                                       "[Mul_Convoy]\r\n"
                                       "Freighters=6\r\n";
} // namespace qmtest
