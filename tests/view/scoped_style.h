// Qt's application style, switched for a test: the style before it comes back at the end.
#pragma once

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace qmtest {

// The two styles every dialog is checked under: Qt's default look and the Windows look.
inline const char* const kCheckedStyles[] = {"Fusion", "Windows"};

class ScopedStyle {
public:
    explicit ScopedStyle(const char* name) : m_previous(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name)));
    }
    ~ScopedStyle() { QApplication::setStyle(QStyleFactory::create(m_previous)); }
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;

private:
    QString m_previous;
};

} // namespace qmtest
