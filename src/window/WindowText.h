#pragma once

#include <QCoreApplication>
#include <QString>

// The window's own texts: German source texts looked up in the one string
// table context "Window" (the English translation lives there).
inline QString wtr(const char *text)
{
    return QCoreApplication::translate("Window", text);
}
