/*
 * Registers the game's folder in the prefix, then writes both settings files there.
 */
#include "game_prefix.h"

#include "editions/op.h"
#include "tests/support/temp_dir.h"

namespace qmbench {

GamePrefix::GamePrefix(std::string_view scriptsIniBytes)
    : scriptsIni(prefix.onDriveC("Games/SFC/Assets/Scripts/scripts.ini")),
      sfcIni(prefix.onDriveC("Games/SFC/sfc.ini")) {
    // This folder must match the Games/SFC paths above, or a registry lookup would miss the files.
    prefix.setString(edition::OpEdition().registryKey, edition::OpEdition().registryValue,
                     "C:\\Games\\SFC");
    qmtest::WriteBytes(scriptsIni, scriptsIniBytes);
    qmtest::WriteBytes(sfcIni, "[UI]\r\nUIType=0\r\n");
}

} // namespace qmbench
