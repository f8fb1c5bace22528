#include "settings_fixture.h"

#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <sstream>

namespace qmtest {

GameTest::GameTest() {
    prefix.setString(kEdition.registryKey, kEdition.registryValue, kGameDir);
    std::filesystem::create_directories(prefix.onDriveC("Games/SFC/Assets/Scripts"));
}

std::filesystem::path GameTest::scriptsIni() const {
    return prefix.onDriveC("Games/SFC/Assets/Scripts/scripts.ini");
}

std::filesystem::path GameTest::sfcIni() const {
    return prefix.onDriveC("Games/SFC/sfc.ini");
}

std::vector<std::pair<std::string, std::string>> SectionKeys(const std::filesystem::path& file,
                                                             const std::string& section) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::istringstream in(ReadBytes(file));
    std::string line;
    bool inside = false;
    bool seen = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() == '[') {
            if (seen) {
                break;
            }
            inside = line == "[" + section + "]";
            seen = inside;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inside && equals != std::string::npos && line.front() != ';') {
            keys.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return keys;
}

std::string ValueOf(const std::filesystem::path& file, const std::string& section,
                    const std::string& key) {
    for (const auto& [name, value] : SectionKeys(file, section)) {
        if (name == key) {
            return value;
        }
    }
    return "<missing>";
}

CMissionSettings SampleRecord() {
    CMissionSettings r{EditionUnderTest()};
    r.SetMultiplier(2.35f);
    r.SetType(0);
    r.SetRace(0);
    r.SetRace(2);
    r.SetType(1);
    r.SetRace(0);
    r.SetRace(8);
    r.SetRace(9);
    r.SetHull(3);
    r.SetHull(5);
    r.SetHull(12);
    const int odds[12] = {100, 0, 25, 200, 1, 2, 3, 4, 30, 10, 10, 99};
    for (int i = 0; i < 12; ++i) {
        r.SetHullOdds(i, odds[i]);
    }
    r.SetEra(3);
    r.SetX1EraSettings(2);
    r.SetUIType(1);
    r.SetX1OddsBoost(true);
    r.SetForceEraCreated(true);
    r.SetEnhHull(9);
    r.SetEnhHull(29);
    r.SetEnhRole(0);
    r.SetEnhRole(27);
    r.SetEnhProductionAvailability(3);
    for (int i = 0; i < 20; ++i) {
        r.SetEnhHullOdds(i, i * 5 + 1);
    }
    return r;
}

namespace {

template <typename IsSet> std::int32_t Bits(IsSet isSet) {
    std::uint32_t set = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (isSet(bit)) {
            set |= 1u << bit;
        }
    }
    return static_cast<std::int32_t>(set);
}

template <std::size_t N> void PrintAll(std::ostream& out, const std::array<int, N>& values) {
    for (int v : values) {
        out << ' ' << v;
    }
}

} // namespace

Snapshot Take(const CMissionSettings& settings) {
    Snapshot s;
    s.multiplier = settings.GetMultiplier();
    s.type = settings.GetType();
    CMissionSettings copy = settings;
    copy.SetType(0);
    s.races[0] = copy.GetRaces();
    copy.SetType(1);
    s.races[1] = copy.GetRaces();
    s.hull = Bits([&](int bit) { return settings.IsHullSet(bit); });
    for (int i = 0; i < 12; ++i) {
        s.odds[static_cast<std::size_t>(i)] = settings.GetHullOdds(i);
    }
    s.era = settings.GetEra();
    s.lateYears = settings.GetX1EraSettings();
    s.uiType = settings.GetUIType();
    s.flags = {settings.GetX1OddsBoost(), settings.GetFighterLoadouts(),
               settings.GetEnhancedShiplist(), settings.GetForceEraCreated()};
    s.enhHull = Bits([&](int bit) { return settings.IsEnhHullSet(bit); });
    s.enhRoles = Bits([&](int bit) { return settings.IsEnhRoleSet(bit); });
    s.production = settings.GetEnhProductionAvailability();
    for (int i = 0; i < 20; ++i) {
        s.enhOdds[static_cast<std::size_t>(i)] = settings.GetEnhHullOdds(i);
    }
    return s;
}

std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
    out << "{multiplier " << s.multiplier << ", type " << s.type << ", races " << s.races[0] << ' '
        << s.races[1] << ", hull " << s.hull << ", odds";
    PrintAll(out, s.odds);
    out << ", era " << s.era << ", late years " << s.lateYears << ", UI type " << s.uiType
        << ", flags 2/4/8/16 " << s.flags[0] << s.flags[1] << s.flags[2] << s.flags[3]
        << ", enhanced hulls " << s.enhHull << ", roles " << s.enhRoles << ", production "
        << s.production << ", enhanced odds";
    PrintAll(out, s.enhOdds);
    return out << '}';
}

Snapshot LoadedDefaults() {
    Snapshot s;
    s.multiplier = 1.1f;
    s.type = 0;
    s.races = {-1, -1};
    s.hull = -1;
    s.odds = {80, 70, 50, 65, 60, 45, 55, 20, 30, 10, 10, 0};
    s.era = kEdition.eraWhenMissing;
    s.lateYears = kEdition.lateYearsWhenMissing;
    s.uiType = 0;
    s.flags = {true, true, false, true}; // ModSupport -9
    return s;
}

std::string MissionScriptsFile(const std::vector<std::pair<std::string, std::string>>& values) {
    auto value = [&](const std::string& key) {
        for (const auto& [name, text] : values) {
            if (name == key) {
                return text;
            }
        }
        return "was-" + key;
    };
    // Mul_Vantora's keys in an order of their own, so that writes must find them in place.
    const char* const vantoraKeys[] = {
        "type",
        "multiplier",
        "hull",
        "rrace",
        "srace",
        "race",
        "ModSupport",
        "era",
        "X1EraSettings",
        "hullpercentC",
        "hullpercentA",
        "hullpercentB",
        "EnhHull",
        "EnhhullpercentA",
        "EnhhullpercentB",
        "EnhhullpercentC",
        "EnhhullpercentD",
        "EnhhullpercentE",
        "EnhRoles",
        "EnhProductionAvailability",
    };
    std::string text = "; Mission script settings\r\n; edited by hand\r\n\r\n";
    for (int n = 1; n <= 20; ++n) {
        if (n == 11) {
            text += "[Mul_Vantora]\r\n; the AI fleets\r\n";
            for (const char* key : vantoraKeys) {
                text += std::string(key) + "=" + value(key) + "\r\n";
                if (std::string(key) == "X1EraSettings") {
                    text += "\r\n; enhanced shiplist\r\n";
                }
            }
            text += "\r\n";
        }
        const std::string name = n == 5 ? "Mul_Vantora_Old" : "Mul_Mission" + std::to_string(n);
        text += "[" + name + "]\r\n";
        text += "multiplier=1.5" + std::to_string(n) + "\r\n";
        text += "type=" + std::to_string(n % 2) + "\r\n";
        text += "; hulls as before\r\nhull=-" + std::to_string(n) + "\r\n";
        text += "era=" + std::to_string(n % 5) + "\r\nX1EraSettings=3\r\nEnhHull=7\r\n\r\n";
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> SampleScriptsValues() {
    std::vector<std::pair<std::string, std::string>> values;
    for (const SavedKey& key : kEdition.saveOrder) {
        if (key.file == IniFile::Scripts) {
            values.emplace_back(key.key, key.sample);
        }
    }
    return values;
}

} // namespace qmtest
