#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The readers of outside input, each as one entry that takes raw bytes the
// way the program meets them: a catalog or search answer's body, a stored app
// list, a property list file, a hull folder, a downloaded image. The libFuzzer
// harnesses call one entry each; the crash replay test runs the kept inputs
// through the same entries under the normal compiler.
//
// An entry never fails: bad input is refused the way the program refuses it.
// An entry that crashes, hangs or trips a sanitizer is a fault.
namespace FuzzEntries {

using Entry = void (*)(const QByteArray &input);

struct Target {
    QString name; // also the folder name of its seeds and kept crash inputs
    Entry entry;
};

const QList<Target> &targets();
// Null for an unknown name.
Entry find(const QString &name);

// The hull entry's input: a hull description ("chrome.json"), then from the
// first "%PDF" on the PDF that every piece, button and mask of it is read from.
inline constexpr char kPdfStart[] = "%PDF";

} // namespace FuzzEntries
