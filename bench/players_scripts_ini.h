// A scripts.ini of a given size as a player's could be: comment blocks and many other
// missions' sections, then Mul_Vantora with every key the program reads, then a few more
// sections. The program's section lies far into the file, so that finding it passes over
// most of the bytes.
#pragma once

#include <cstddef>
#include <string>

namespace qmbench {

// About `bytes` bytes (never fewer), with CRLF line ends.
std::string PlayersScriptsIni(std::size_t bytes);

} // namespace qmbench
