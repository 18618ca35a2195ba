#pragma once
// A relay between the program and the test server that breaks the connection
// around a COMMIT, as a server crash or a broken network does: the program
// connects to 127.0.0.1:port(), the relay passes every byte on to the
// server's socket until it is armed and sees the COMMIT.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

class CommitCutter {
public:
    enum class Cut {
        None,
        BeforeCommit,  // both sides closed, the COMMIT never reaches the server
        AfterCommit,   // the COMMIT reaches the server, its answer never the program
    };
    // serverSocket: the path of the server's Unix socket.
    explicit CommitCutter(const QString &serverSocket);
    ~CommitCutter();
    CommitCutter(const CommitCutter &) = delete;
    CommitCutter &operator=(const CommitCutter &) = delete;
    quint16 port() const { return m_port; }
    // Cuts the next COMMIT once; with refuseAfter no connection is taken after it.
    void arm(Cut cut, bool refuseAfter = false);

private:
    void run();
    QByteArray m_serverSocket;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    std::atomic<Cut> m_cut{Cut::None};
    std::atomic<bool> m_refuseAfter{false};
    std::thread m_thread;
};
