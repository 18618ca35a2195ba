/*
 * Relays each program connection, accepted on a loopback TCP port, to the server's Unix socket on
 * one background thread. Bytes from the program are cut into whole messages so that a query that
 * is exactly COMMIT can be caught; server bytes pass through unparsed. The constructor opens the
 * port and starts the thread, and arm sets the cut from the test thread through atomics. The
 * destructor wakes the thread through a pipe and joins it.
 */
#include "commitcutter.h"

#include <QtEndian>
#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {
// Loops over partial sends. MSG_NOSIGNAL makes a closed peer return an error instead of raising
// SIGPIPE, and a zero return counts as failure.
bool sendAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

// Reads the big-endian 32-bit value at offset at; the caller makes sure four bytes are there.
qint32 int32At(const QByteArray &bytes, qsizetype at) { return qFromBigEndian<qint32>(bytes.constData() + at); }

// One program connection and its way on to the server.
struct Pair {
    int client = -1;
    int server = -1;
    QByteArray fromClient;  // bytes not yet passed on, cut into whole messages
    bool started = false;   // past the start-up message: every message has a type byte
};

void closePair(Pair &p)
{
    ::close(p.client);
    ::close(p.server);
    // Set to -1 so that the loop in run drops the pair.
    p.client = p.server = -1;
}

// Reads the server's answer to the COMMIT and keeps it: up to "ready for
// query", or a few seconds.
void swallowAnswer(int server)
{
    QByteArray answer;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        pollfd pfd{server, POLLIN, 0};
        // Short waits let the loop check the deadline again.
        if (::poll(&pfd, 1, 100) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(server, buf, sizeof buf);
        if (n <= 0) return;
        answer.append(buf, n);
        // Walks from the start over each type byte and length, where the length counts itself but
        // not the type byte. A partly received message moves at past the end, and the walk waits
        // for more bytes.
        for (qsizetype at = 0; at + 5 <= answer.size();) {
            if (answer.at(at) == 'Z') return;
            at += 1 + int32At(answer, at + 1);
        }
    }
}
}  // namespace

CommitCutter::CommitCutter(const QString &serverSocket) : m_serverSocket(serverSocket.toLocal8Bit())
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 in the zeroed address lets the system pick a free port, which getsockname reads back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(m_listen, 8) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len) != 0 || ::pipe(m_wake) != 0)
        qFatal("the relay can't listen");
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
}

CommitCutter::~CommitCutter()
{
    // Any byte on the pipe ends the run loop. The pipe is closed only after the thread has joined.
    const char stop = 's';
    (void)::write(m_wake[1], &stop, 1);
    m_thread.join();
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void CommitCutter::arm(Cut cut, bool refuseAfter)
{
    // refuseAfter is stored before cut, so the relay thread, which reads cut first, sees both
    // values.
    m_refuseAfter = refuseAfter;
    m_cut = cut;
}

void CommitCutter::run()
{
    std::vector<Pair> pairs;
    for (;;) {
        // A closed listener stays in slot 1 with no events and poll ignores its negative fd, so
        // pair slots stay at 2 + 2i.
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listen, short(m_listen >= 0 ? POLLIN : 0), 0}};
        for (const Pair &p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        // Poll errors, such as an interrupted call, are retried.
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) break;
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair &p = pairs[i];
            const short fromClient = fds[2 + 2 * i].revents, fromServer = fds[3 + 2 * i].revents;
            char buf[8192];
            if (fromServer) {
                const ssize_t n = ::read(p.server, buf, sizeof buf);
                if (n <= 0 || !sendAll(p.client, buf, n)) {
                    closePair(p);
                    continue;
                }
            }
            if (!fromClient) continue;
            const ssize_t n = ::read(p.client, buf, sizeof buf);
            if (n <= 0) {
                closePair(p);
                continue;
            }
            p.fromClient.append(buf, n);
            // Passed on message by message, so the COMMIT is seen whole.
            for (;;) {
                // Before start-up there is no type byte, so the length begins the message.
                const qsizetype head = p.started ? 1 : 0;
                if (p.fromClient.size() < head + 4) break;
                // The length includes its own four bytes: a Q carrying COMMIT and its NUL is 1 + 4
                // + 7 = 12 bytes.
                const qsizetype size = head + int32At(p.fromClient, head);
                if (p.fromClient.size() < size) break;
                const QByteArray message = p.fromClient.left(size);
                p.fromClient.remove(0, size);
                // Only while armed, and only for a simple query whose text, read up to its NUL and
                // trimmed, is COMMIT in any case.
                if (!p.started) {
                    // The start-up message names protocol 3.0; SSL and GSS requests come before it.
                    p.started = int32At(message, 4) == 196608;
                } else if (message.at(0) == 'Q' && m_cut != Cut::None &&
                           QByteArray(message.constData() + 5).trimmed().compare("COMMIT", Qt::CaseInsensitive) ==
                               0) {
                    // AfterCommit passes the COMMIT on and reads away the server's answer so the
                    // program never sees it; BeforeCommit sends nothing.
                    if (m_cut == Cut::AfterCommit && sendAll(p.server, message.constData(), message.size()))
                        swallowAnswer(p.server);
                    // Out of reach before the program can notice the cut.
                    if (m_refuseAfter && m_listen >= 0) {
                        ::close(m_listen);
                        m_listen = -1;
                    }
                    closePair(p);
                    // Disarmed so that later commits pass. Bytes left after the COMMIT are dropped
                    // with the pair.
                    m_cut = Cut::None;
                    break;
                }
                if (!sendAll(p.server, message.constData(), message.size())) {
                    closePair(p);
                    break;
                }
            }
        }
        // Pairs closed above are removed before the next poll builds fds.
        std::erase_if(pairs, [](const Pair &p) { return p.client < 0; });
        // Taken after the pairs polled above, whose events sit at their places in fds.
        if (m_listen >= 0 && (fds[1].revents & POLLIN)) {
            Pair p;
            p.client = ::accept(m_listen, nullptr, nullptr);
            p.server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un to{};
            to.sun_family = AF_UNIX;
            // The zeroed struct and the size - 1 limit keep sun_path terminated.
            std::strncpy(to.sun_path, m_serverSocket.constData(), sizeof to.sun_path - 1);
            // A failed accept or connect closes both ends.
            if (p.client >= 0 && ::connect(p.server, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0)
                pairs.push_back(p);
            else
                closePair(p);
        }
    }
    // Reached after the wake byte: every open pair and the listener are closed before the thread
    // ends.
    for (Pair &p : pairs) closePair(p);
    if (m_listen >= 0) ::close(m_listen);
}
