// The program's texts are bytes in the Windows Latin-1 code page; Qt's are Unicode.
#pragma once

#include <QString>

#include <string>

namespace view {

inline QString ToQt(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQt(const char* text) {
    return QString::fromLatin1(text != nullptr ? text : "");
}

// Characters beyond Latin-1 have no byte in the program's code page: they become '?'.
inline std::string FromQt(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace view
