// A Windows program's file as the build machine reads it, without the system's loader: its
// headers, the libraries it imports and its resources. For the checks of the Windows programs
// that cannot run here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmtest {

struct PeSection {
    std::string name;
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
};

struct PeResource {
    std::string_view bytes;
    unsigned language = 0;
};

class PeFile {
public:
    // Reads the headers of `bytes`, which must outlive the object; false when they are not
    // those of a PE file.
    bool Read(std::string_view bytes);

    unsigned machine() const { return m_machine; }
    unsigned characteristics() const { return m_characteristics; }
    unsigned optionalMagic() const { return m_magic; } // 0x10B: PE32, 0x20B: PE32+
    unsigned subsystem() const { return m_subsystem; }
    std::uint32_t symbolTable() const { return m_symbolTable; }
    std::uint32_t symbolCount() const { return m_symbolCount; }
    const std::vector<PeSection>& sections() const { return m_sections; }

    // The names of the libraries the import table names, as stored; none when it cannot be
    // read.
    std::optional<std::vector<std::string>> Imports() const;

    // The resource of numeric type and id, in the first language it has; none when missing.
    std::optional<PeResource> Resource(unsigned type, unsigned id) const;

private:
    // The bytes at a relative virtual address, up to the end of its section.
    std::string_view AtRva(std::uint32_t rva) const;
    std::uint32_t DirectoryRva(unsigned index) const;

    std::string_view m_bytes;
    unsigned m_machine = 0;
    unsigned m_characteristics = 0;
    unsigned m_magic = 0;
    unsigned m_subsystem = 0;
    std::uint32_t m_symbolTable = 0;
    std::uint32_t m_symbolCount = 0;
    std::vector<std::uint32_t> m_directories; // the RVA of each data directory
    std::vector<PeSection> m_sections;
};

// Little-endian numbers of a byte string; 0 past its end.
unsigned Word(std::string_view bytes, std::size_t at);
std::uint32_t Dword(std::string_view bytes, std::size_t at);

} // namespace qmtest
