/*
 * Reads a PE file straight from its bytes by offset. Read comes first and has to succeed: it fills
 * the section and directory tables, through which Imports and Resource turn relative virtual
 * addresses into bytes. The object keeps only a view, and the resource bytes it returns point into
 * that same memory. Numbers past the end of the bytes read as 0.
 */
#include "pe_file.h"

namespace qmtest {

unsigned Word(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) {
        return 0;
    }
    // The casts to unsigned char keep bytes from 0x80 up from being sign-extended into the higher
    // bits. The bytes 4C 01 give 0x4C | 0x01 << 8 = 0x14C.
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t Dword(std::string_view bytes, std::size_t at) {
    // Checked here as well as in Word, so that a number cut off halfway gives 0 and not just its
    // low half.
    if (at + 4 > bytes.size()) {
        return 0;
    }
    return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

namespace {

// Set in an entry's offset field when it leads to another directory; clear when it leads to a data
// entry.
constexpr std::uint32_t kSubdirectory = 0x80000000u;
constexpr unsigned kImportDirectory = 1;
constexpr unsigned kResourceDirectory = 2;

// The entry of a resource directory with this numeric id (any entry when `id` is none), as
// its offset field; none when there is no such entry.
std::optional<std::uint32_t> DirectoryEntry(std::string_view resources, std::uint32_t directory,
                                            std::optional<unsigned> id) {
    // The 16-byte directory header ends with two counts. Named entries come first, so an index
    // below this count is never a numeric id.
    const unsigned named = Word(resources, directory + 12);
    const unsigned numbered = Word(resources, directory + 14);
    for (unsigned i = 0; i < named + numbered; ++i) {
        const std::size_t entry = directory + 16 + std::size_t{i} * 8;
        if (entry + 8 > resources.size()) {
            return std::nullopt;
        }
        const std::uint32_t name = Dword(resources, entry);
        // In a named entry this field locates a string, so its value must not be compared with an
        // id. Without an id the first entry is taken, whichever sort it is.
        if (!id || (i >= named && name == *id)) {
            return Dword(resources, entry + 4);
        }
    }
    return std::nullopt;
}

} // namespace

// The members are filled step by step, so their values count only after a true result.
bool PeFile::Read(std::string_view bytes) {
    m_bytes = bytes;
    if (bytes.substr(0, 2) != "MZ") {
        return false;
    }
    const std::uint32_t pe = Dword(bytes, 0x3C);
    // The length 4 is given because a plain literal would end at its first NUL, after "PE".
    if (bytes.substr(pe, 4) != std::string_view("PE\0\0", 4)) {
        return false;
    }
    const std::size_t coff = pe + 4;
    m_machine = Word(bytes, coff);
    const unsigned sectionCount = Word(bytes, coff + 2);
    m_symbolTable = Dword(bytes, coff + 8);
    m_symbolCount = Dword(bytes, coff + 12);
    const unsigned optionalSize = Word(bytes, coff + 16);
    m_characteristics = Word(bytes, coff + 18);

    const std::size_t optional = coff + 20;
    m_magic = Word(bytes, optional);
    if (m_magic != 0x10B && m_magic != 0x20B) {
        return false;
    }
    m_subsystem = Word(bytes, optional + 68);
    // PE32+ has wider fields before this count, which moves it 16 bytes on; the subsystem lies
    // before the shift.
    const std::size_t counted = optional + (m_magic == 0x10B ? 92 : 108);
    const std::uint32_t directoryCount = Dword(bytes, counted);
    m_directories.clear();
    // A PE file has at most 16 directories, so a larger count is cut. Each takes 8 bytes, address
    // then size, and only the address is kept.
    for (std::uint32_t i = 0; i < directoryCount && i < 16; ++i) {
        m_directories.push_back(Dword(bytes, counted + 4 + std::size_t{i} * 8));
    }

    m_sections.clear();
    // The optional header's length is taken from the file, since it varies.
    const std::size_t table = optional + optionalSize;
    for (unsigned i = 0; i < sectionCount; ++i) {
        const std::size_t at = table + std::size_t{i} * 40;
        if (at + 40 > bytes.size()) {
            return false;
        }
        std::string name(bytes.substr(at, 8));
        // Names are padded with NULs to 8 bytes; a name of the full 8 has none and stays whole.
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        // The file stores size before address, the reverse of PeSection's order, hence the offsets
        // 12, 8, 20, 16.
        m_sections.push_back({name, Dword(bytes, at + 12), Dword(bytes, at + 8),
                              Dword(bytes, at + 20), Dword(bytes, at + 16)});
    }
    return true;
}

std::string_view PeFile::AtRva(std::uint32_t rva) const {
    for (const PeSection& s : m_sections) {
        // Testing the start first keeps the subtraction from wrapping. For a section at 0x2000
        // with 0x200 bytes stored at 0x600, address 0x2010 gives offset 0x610 and the 0x1F0 bytes
        // left.
        if (rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize) {
            const std::size_t at = std::size_t{s.rawOffset} + (rva - s.virtualAddress);
            const std::size_t end = std::size_t{s.rawOffset} + s.rawSize;
            if (end > m_bytes.size() || at >= end) {
                return {};
            }
            return m_bytes.substr(at, end - at);
        }
    }
    return {};
}

std::uint32_t PeFile::DirectoryRva(unsigned index) const {
    return index < m_directories.size() ? m_directories[index] : 0;
}

std::optional<std::vector<std::string>> PeFile::Imports() const {
    const std::string_view table = AtRva(DirectoryRva(kImportDirectory));
    if (table.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at + 20 <= table.size(); at += 20) {
        const std::uint32_t name = Dword(table, at + 12);
        if (name == 0 && Dword(table, at + 16) == 0) {
            return names; // the all-zero entry ends the table
        }
        const std::string_view text = AtRva(name);
        const std::size_t end = text.find('\0');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        names.emplace_back(text.substr(0, end));
    }
    // The table ran out before its closing entry, so the names gathered so far are not returned.
    return std::nullopt;
}

std::optional<PeResource> PeFile::Resource(unsigned type, unsigned id) const {
    const std::uint32_t root = DirectoryRva(kResourceDirectory);
    const std::string_view resources = AtRva(root);
    if (resources.empty()) {
        return std::nullopt;
    }
    // Three levels: the type, the id, the language; then the data entry.
    const std::optional<std::uint32_t> types = DirectoryEntry(resources, 0, type);
    if (!types || (*types & kSubdirectory) == 0) {
        return std::nullopt;
    }
    // Directory offsets count from the start of the resources, once the marker bit is removed.
    const std::optional<std::uint32_t> ids = DirectoryEntry(resources, *types & ~kSubdirectory, id);
    if (!ids || (*ids & kSubdirectory) == 0) {
        return std::nullopt;
    }
    const std::uint32_t languages = *ids & ~kSubdirectory;
    const std::optional<std::uint32_t> data = DirectoryEntry(resources, languages, std::nullopt);
    if (!data || (*data & kSubdirectory) != 0) {
        return std::nullopt;
    }
    // Unlike the offsets above, this is an address in the whole image, so it goes through AtRva.
    const std::uint32_t rva = Dword(resources, *data);
    const std::uint32_t size = Dword(resources, *data + 4);
    const std::string_view bytes = AtRva(rva);
    if (bytes.size() < size) {
        return std::nullopt;
    }
    // The language is the id of the data's entry in the last directory.
    const unsigned language = Dword(resources, languages + 16);
    return PeResource{bytes.substr(0, size), language};
}

} // namespace qmtest
