#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QTimer;

// One running window per settings location. The first start listens on a
// local socket that only the user can open; a later start hands its
// "vitrolan:" address (or an empty line, to bring the window forward) to it
// and ends. The socket lives in XDG_RUNTIME_DIR, or without it in a private
// 0700 folder under the temporary folder; its name comes from the settings
// file, so runs with their own settings folder (tests) never meet.
//
// What arrives is read as one line of at most 2 KiB and is handed on as text
// only: nothing here loads or opens it. The line counts once the sender has
// closed the connection after it; a peer that sends more than that one line,
// or does not finish in time, is dropped unheard.
//
// The socket is kept: at most kMaxPeers connections are held open (the
// oldest is dropped beyond), so idle peers cannot use up the process's file
// descriptors, and when the socket stops listening for any reason (Qt closes
// it on a failed accept; a cleaner may delete its file) it is made again,
// retried with a growing pause. A lock file beside the socket, held for the
// instance's life, tells a later start that an instance is alive even while
// its socket is gone: that start waits for it instead of opening a second
// window on the same settings.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket's full path for a settings file; empty when no private
    // folder can be had.
    static QString socketPath(const QString &settingsFile);
    // XDG_RUNTIME_DIR when it is a folder only the user can enter, else
    // "vitrolan-<uid>" under the temporary folder, made 0700 (refused when it
    // exists and belongs to someone else or is open to others).
    static QString privateFolder();

    // The first complete line of `buffer` (without its line end), once it has
    // come; nothing yet while no line end is there. `tooLong` is set when
    // 2 KiB passed without a line end: the peer is dropped.
    static std::optional<QByteArray> takeLine(const QByteArray &buffer, bool *tooLong);

    // Open hand-over connections kept at once.
    static constexpr int kMaxPeers = 32;

    explicit SingleInstance(QString path, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Listens unless another instance already answers there or is alive
    // without its socket (a stale socket of a crashed run is removed first).
    // False: another instance runs.
    bool listen();
    // Hands `line` to the running instance, asking again for up to
    // `timeoutMs` while its socket is being made again; false when none
    // answers in that time. A line longer than the receiver reads, or one
    // holding a CR or LF, is not sent, not even in part: an empty line goes
    // in its place.
    static bool forward(const QString &path, const QString &line, int timeoutMs = 5000);

Q_SIGNALS:
    // A line arrived: a "vitrolan:" address, or empty for "show the window".
    void received(const QString &line);

private:
    bool takeLock();
    void accept();
    // Takes what arrived; drops a peer that sent too much.
    void read(QLocalSocket *socket);
    // At the peer's end: its one line, when it sent exactly that.
    void finish(QLocalSocket *socket);
    // Cuts the peer off without taking anything it sent.
    static void drop(QLocalSocket *socket);
    // Checks that the socket still listens and makes it again when not.
    void watch();

    QString m_path;
    QLocalServer *m_server;
    QTimer *m_watch;
    int m_retryMs;
    int m_lock = -1;
    // Open connections, oldest first.
    QList<QLocalSocket *> m_peers;
};
