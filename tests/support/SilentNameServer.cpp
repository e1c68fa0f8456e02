/*
 * Stands in for the system's DNS server from inside the test process. Enter runs its steps in
 * order and stops at the first failure, whose text Unavailable hands back later. There is no
 * server thread: queries wait in the socket's kernel buffer until Asked or AnswerAll calls Drain,
 * which files them in g_asked and g_unanswered. AnswerAll turns the stored queries themselves into
 * replies. These file-level variables have no lock, so Asked and AnswerAll belong on one thread.
 */
#include "SilentNameServer.h"
#include "OwnNamespaces.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString g_unavailable = QStringLiteral("not entered");
int g_server = -1;
// Names in lower case. AnswerAll leaves them in place, so Asked stays true for a name once it was
// heard.
QSet<QString> g_asked;

struct Question
{
    sockaddr_in from;
    QByteArray message;  // header and question only
};
QList<Question> g_unanswered;

// Reads errno, so it has to run before another system call can overwrite it.
QString Failed(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// A new network namespace starts with its loopback interface down, and the server's address is
// unreachable until it is up.
QString LoopbackUp()
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return Failed("socket");
    ifreq request {};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    // The flags were read first, so setting one bit keeps the others as they were.
    request.ifr_flags |= IFF_UP;
    ok = ok && ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    // The message is built before close, which could change errno.
    const QString why = ok ? QString() : Failed("the loopback interface cannot be brought up");
    ::close(s);
    return why;
}

// The socket stays open for the rest of the process. Non-blocking mode lets Drain empty it without
// waiting for a next query.
QString OpenServer()
{
    g_server = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (g_server < 0)
        return Failed("socket");
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(g_server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return Failed("port 53 cannot be had");
    return QString();
}

// Mounts a file holding `text` over `target`; the file itself is gone once mounted.
QString MountText(const char *target, const QByteArray &text)
{
    QByteArray path = QFile::encodeName(QDir::tempPath()) + "/rv-silent-names-XXXXXX";
    // mkstemp replaces the X's inside the buffer, so path holds the real file name from here on.
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return Failed("mkstemp");
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    // A bind mount holds on to the file itself rather than its name, so the unlink below leaves
    // the mounted text readable.
    const bool mounted = written && ::mount(path.constData(), target, "none", MS_BIND, nullptr) == 0;
    const QString why = mounted ? QString() : Failed(target);
    ::unlink(path.constData());
    return why;
}

// Keeps the other databases of the file and replaces its hosts line, since another source listed
// there could answer a lookup before DNS is asked. An unreadable file gives the hosts line alone.
QByteArray HostLookupsFromFilesThenDns()
{
    QFile current(QStringLiteral("/etc/nsswitch.conf"));
    QByteArray text;
    if (current.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : current.readAll().split('\n')) {
            if (!line.trimmed().startsWith("hosts:"))
                text += line + '\n';
        }
    }
    return text + "hosts: files dns\n";
}

// The dotted name of a question, lower case; empty when the message is not one.
QString QuestionName(const QByteArray &message, int *end)
{
    QStringList labels;
    // The DNS header takes 12 bytes, then come labels, each led by its length. For a.bc the labels
    // start at 12 and 14, the zero byte is at 17 and *end becomes 22.
    int at = 12;
    while (at < message.size()) {
        const int length = quint8(message.at(at));
        if (length == 0) {
            *end = at + 1 + 4;  // the root label, then type and class
            return *end <= message.size() ? labels.join('.').toLower() : QString();
        }
        // A label holds at most 63 bytes; larger values mark compression pointers, which are not
        // followed here. The second test keeps the read inside the message.
        if (length > 63 || at + 1 + length > message.size())
            return QString();
        labels << QString::fromLatin1(message.mid(at + 1, length));
        at += 1 + length;
    }
    return QString();
}

void Drain()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    for (;;) {
        sockaddr_in from {};
        socklen_t size = sizeof from;
        const ssize_t n = ::recvfrom(g_server, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr *>(&from), &size);
        // An empty queue ends the loop, and so does any other receive error.
        if (n < 0)
            return;
        const QByteArray message = buffer.left(int(n));
        int end = 0;
        const QString name = QuestionName(message, &end);
        if (name.isEmpty())
            continue;
        g_asked.insert(name);
        // The cut at end drops additional records such as EDNS options, so the reply can
        // truthfully count one question and nothing else. Repeated queries for one name are each
        // kept, as each needs its own reply.
        g_unanswered.append({from, message.left(end)});
    }
}

} // namespace

QString SilentNameServer::Enter()
{
    QString why = EnterOwnNamespaces(CLONE_NEWNET | CLONE_NEWNS);
    if (why.isEmpty())
        why = LoopbackUp();
    if (why.isEmpty())
        why = OpenServer();
    if (why.isEmpty())
        why = MountText("/etc/resolv.conf", "nameserver 127.0.0.1\noptions timeout:30 attempts:2\n");
    // Without the file glibc asks DNS, then files, as wanted.
    if (why.isEmpty() && QFile::exists(QStringLiteral("/etc/nsswitch.conf")))
        why = MountText("/etc/nsswitch.conf", HostLookupsFromFilesThenDns());
    // The environment's resolver options win over the file's.
    if (why.isEmpty() && ::setenv("RES_OPTIONS", "timeout:30 attempts:2", 1) != 0)
        why = Failed("setenv");
    g_unavailable = why;
    return why;
}

QString SilentNameServer::Unavailable()
{
    return g_unavailable;
}

bool SilentNameServer::Asked(const QString &host)
{
    Drain();
    return g_asked.contains(host.toLower());
}

void SilentNameServer::AnswerAll()
{
    Drain();
    for (Question &question : g_unanswered) {
        QByteArray &answer = question.message;
        // QuestionName accepted the message, so the 12 header bytes exist. A query with 0x01 here
        // (recursion desired) becomes 0x81. The ID in bytes 0 and 1 stays, as the resolver matches
        // replies by it.
        answer[2] = char(quint8(answer.at(2)) | 0x80);  // a response, the query's opcode and RD bit
        answer[3] = char(0x80 | 3);                      // recursion available; no such name
        const char counts[8] = {0, 1, 0, 0, 0, 0, 0, 0};  // the question alone
        // The length is passed explicitly because the array contains zero bytes.
        answer.replace(4, 8, counts, 8);
        ::sendto(g_server, answer.constData(), size_t(answer.size()), 0,
                 reinterpret_cast<const sockaddr *>(&question.from), sizeof question.from);
    }
    g_unanswered.clear();
}

// A Linux thread starts with the name of the thread that created it, so one still called like the
// main thread was not given a name. The main thread itself, whose task id is the process id, is
// left out.
int SilentNameServer::UnnamedThreads()
{
    auto nameOf = [](const QString &task) {
        QFile comm(task + QStringLiteral("/comm"));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
    };
    const QString self = QString::number(::getpid());
    const QByteArray processName = nameOf(QStringLiteral("/proc/self/task/") + self);
    int count = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        // A thread that ended since the listing reads as an empty name and is not counted.
        if (task != self && nameOf(QStringLiteral("/proc/self/task/") + task) == processName)
            ++count;
    }
    return count;
}

bool SilentNameServer::UnderCi()
{
    const QByteArray ci = qgetenv("CI");
    return ci == "true" || ci == "TRUE" || ci == "True" || ci == "1";
}
