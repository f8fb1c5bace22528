/*
 * Builds the text in three steps: numbered filler sections, the fixed Mul_Vantora section, then
 * more filler up to the requested size.
 */
#include "players_scripts_ini.h"

namespace qmbench {
namespace {

constexpr const char* kVantora = "[Mul_Vantora]\r\n"
                                 "; AI fleets generated from the options below.\r\n"
                                 "multiplier=1.10\r\n"
                                 "type=0\r\n"
                                 "rrace=-1\r\n"
                                 "srace=-1\r\n"
                                 "race=0\r\n"
                                 "hull=-1\r\n"
                                 "hullpercentA=1093813840\r\n"
                                 "hullpercentB=339160380\r\n"
                                 "hullpercentC=657950\r\n"
                                 "era=4\r\n"
                                 "X1EraSettings=1\r\n"
                                 "ModSupport=-9\r\n"
                                 "\r\n";

// Other missions' sections, each led by a comment, up to `bytes`.
void AddMissions(std::string& text, std::size_t bytes, int& mission) {
    // The size is checked only between sections, so the text ends with a complete one and may run
    // past the limit by part of a section.
    while (text.size() < bytes) {
        const std::string number = std::to_string(mission++);
        text += "; Mission " + number + ": settings a mod of its own keeps here.\r\n";
        text += "[Mul_Mission" + number + "]\r\n";
        for (int key = 0; key < 24; ++key) {
            // The counter has already moved on, so Mul_Mission0 holds setting5=5 and Mul_Mission1
            // holds setting5=10.
            text += "setting" + std::to_string(key) + "=" + std::to_string(mission * key) + "\r\n";
        }
        text += "\r\n";
    }
}

} // namespace

std::string PlayersScriptsIni(std::size_t bytes) {
    std::string text = "; Settings of the multiplayer mission scripts.\r\n\r\n";
    text.reserve(bytes + 1024);
    int mission = 0;
    // Seven eighths come first: for 8000 bytes, filler runs to at least 7000 before Mul_Vantora.
    // The counter is shared with the second call, so section names do not repeat.
    AddMissions(text, bytes - bytes / 8, mission);
    text += kVantora;
    AddMissions(text, bytes, mission);
    return text;
}

} // namespace qmbench
