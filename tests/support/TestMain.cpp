#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs inside one headless QApplication so that fonts,
// images, the network stack and coroutines all have what they need.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vitrolan"));
    QCoreApplication::setApplicationName(QStringLiteral("VitrolanTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
