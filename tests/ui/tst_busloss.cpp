// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ScreenReaderBus.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The screen readers' bus ending under the program. Qt's accessibility bridge, as it sets up on a
// bus, listens to a signal of the screen readers' registry, a named service; Qt then asks the bus
// who owns that name, on its own D-Bus thread, and on a bus that has just ended that asks libdbus
// to wait for a call that was never made. The program must outlive it. Without
// ScreenReaderBus::outliveLoss() this test ends in libdbus's abort.
class tst_busloss : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ScreenReaderBus::outliveLoss(); }
    void listeningOnAnEndedBusLeavesTheProgramRunning();

public slots:
    void registryEvent(const QString&, const QString&) { }
};

void tst_busloss::listeningOnAnEndedBusLeavesTheProgramRunning()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (Debian's dbus-daemon)");
    QTemporaryDir folder;
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                       QStringLiteral("--address=unix:dir=") + folder.path()});
    QVERIFY2(bus.waitForReadyRead(30000), "the bus did not start");
    const QString address = QString::fromLatin1(bus.readLine()).trimmed();

    QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("screen readers"));
    QVERIFY2(connection.isConnected(), qPrintable(connection.lastError().message()));
    bus.kill();
    bus.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(!connection.isConnected(), 30000);

    connection.connect(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                       QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("EventListenerRegistered"), this,
                       SLOT(registryEvent(QString, QString)));
    QDBusConnection::disconnectFromBus(QStringLiteral("screen readers"));
}

QTEST_GUILESS_MAIN(tst_busloss)
#include "tst_busloss.moc"
