#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS server of the test's own: configuration, spool, cache and logs in a
// temporary folder, listening only on a Unix socket there, in the
// foreground, and ended by its PID. Its queues write each job's document
// into the folder Output(). Start() points this process's CUPS_SERVER at it.
class CupsServer {
public:
    CupsServer();
    ~CupsServer();

    // Empty on success, or what went wrong. A server started again keeps
    // its socket, its queues and its jobs.
    QString Start();
    void Stop();
    bool Running() const { return cupsd.state() == QProcess::Running; }

    // A queue that takes documents as they are and writes them to Output().
    QString AddQueue(const QString &Name);
    // Runs a CUPS command against this server; empty on success, or its output.
    QString Run(const QString &Program, const QStringList &Arguments);
    // The jobs the server still holds for Queue ("not-completed") or has
    // finished ("completed").
    QStringList Jobs(const QString &Queue, const QString &Which);
    // The documents written so far, oldest first.
    QStringList Documents() const;
    QString Output() const { return dir.filePath(QStringLiteral("out")); }
    QString Socket() const { return dir.filePath(QStringLiteral("cups.sock")); }

private:
    bool Exec(const QString &Program, const QStringList &Arguments, QString *Output);

    QTemporaryDir dir;
    QProcess cupsd;
};
