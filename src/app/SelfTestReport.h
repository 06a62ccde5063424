#pragma once

#include "catalog/Product.h"
#include "devices/AppleDevice.h"
#include "devices/DeviceModel.h"
#include "devices/MediaChoice.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The self-test's plain-text report: what the program knows about devices,
// then which screenshot set the store delivers for every comparison
// configuration of one app. The report's own texts are fixed German texts,
// not looked up; titles and labels follow the interface language.
namespace SelfTestReport {

// An app the bundled demo store serves, so the report works out of the box.
inline const QString kDefaultAppID = QStringLiteral("1663500001");

// What one run reports on, from the arguments after "--selftest".
struct Options {
    QString appID;
    QString country;
    // Every text, "-" included, is sent as a language tag.
    std::optional<QString> language;

    bool operator==(const Options &) const = default;

    // Argument 1: app (default kDefaultAppID), 2: country (default "de"),
    // 3: language (default none); further arguments are ignored.
    static Options fromArguments(const QStringList &arguments);
};

// Receives each line of the report without its newline.
using Print = std::function<void(const QString &line)>;

// "Gerätedaten: Xcode, 3 von 20 Modellen aus Xcode".
QString sourceLine(bool profilesExist, int fromXcode, int modelCount);
// One model with its measured geometry; fields are padded, never cut.
QString deviceLine(const DeviceModel &model, const AppleDevice &device);
// The app's name, identifier, country and the language the store answered in.
QString productLine(const Product &product, const QString &country);
// One configuration's media choice.
QString mediaLine(const MediaChoice &choice);
// "Fehler: " and a description.
QString errorLine(const QString &description);

// The whole report, device part first; a failed store request ends it with
// an error line. Runs on the thread that drives it (it needs that thread's
// event loop for the store requests).
QCoro::Task<> write(Options options, Print print);

} // namespace SelfTestReport
