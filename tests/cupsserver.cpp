/*
 * Runs a private CUPS scheduler in a temporary folder, so that print tests touch no real printer
 * or system queue. Start lays out the folder, writes the backend and the configuration, starts
 * cupsd and waits until it answers; queues can be added only after that. A job sent to such a
 * queue passes through the shell backend, which leaves its document as a PDF in the output folder,
 * where Documents finds it. The command line tools run through Exec, which points them to this
 * server's socket.
 */
#include "cupsserver.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>

namespace {

// Counts UTF-8 bytes, not characters, since write returns bytes: a text of one accented letter is
// 2 bytes long.
bool WriteText(const QString &Path, const QString &Text) {
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Text.toUtf8()) == Text.toUtf8().size();
}

// The backend of the test queues: each job's document as a file in the
// folder that the device URI names.
const char *const Backend = R"(#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file testpdf "Unknown" "Documents to a folder"'
    exit 0
fi
dir=${DEVICE_URI#testpdf:}
if [ -n "$6" ]; then cat "$6"; else cat; fi >"$dir/.job-$1" && mv "$dir/.job-$1" "$dir/job-$1.pdf"
)";

// A colour printer that takes PDF as it is, so the documents are Qt's own.
const char *const Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPDF.PPD"
*Manufacturer: "Test"
*Product: "(Test PDF)"
*ModelName: "Test PDF"
*ShortNickName: "Test PDF"
*NickName: "Test PDF"
*PSVersion: "(3010) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *ColorModel/Color Mode: PickOne
*DefaultColorModel: RGB
*ColorModel RGB/Color: "<</cupsColorSpace 1>>setpagedevice"
*ColorModel Gray/Grayscale: "<</cupsColorSpace 0>>setpagedevice"
*CloseUI: *ColorModel
)ppd";

}  // namespace

CupsServer::CupsServer() = default;

// The server is ended before the members, its temporary folder among them, are destroyed.
CupsServer::~CupsServer() {
    Stop();
}

// Returns an empty text once the scheduler answers, else what went wrong.
QString CupsServer::Start() {
    if (!dir.isValid()) {
        return QStringLiteral("no temporary folder");
    }
    const QString root = dir.path();
    // Made beforehand, as the configuration written below points to them.
    for (const char *sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "out", "bin"}) {
        QDir(root).mkpath(QLatin1String(sub));
    }
    // A root test's jobs run as "lp", which must be able to write them out.
    const bool asRoot = geteuid() == 0;
    // Each hex digit is one set of rights: owner, current user, group and others. 7 lets anyone
    // write here, and so the job's user, whoever it is.
    QFile::setPermissions(Output(), QFileDevice::Permissions(0x7777));
    // QTemporaryDir makes a folder that only its owner can enter. 5 for group and others lets the
    // job's user pass through it to the files inside, without writing to it.
    QFile::setPermissions(root, QFileDevice::Permissions(0x7755));

    // The system's filters and helpers, and this server's own backend.
    QDir bin(root + QStringLiteral("/bin"));
    // The system's folders are linked, not copied. The backend folder is left out and made anew
    // below, so the test backend is the only one this server can run.
    for (const QFileInfo &entry :
         QDir(QStringLiteral("/usr/lib/cups")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != QLatin1String("backend")) {
            QFile::link(entry.filePath(), bin.filePath(entry.fileName()));
        }
    }
    bin.mkdir(QStringLiteral("backend"));
    const QString backend = bin.filePath(QStringLiteral("backend/testpdf"));
    // The backend needs its execute bits for cupsd to run it. As others may read and execute it,
    // CUPS runs it as the unprivileged user and not as root.
    if (!WriteText(root + QStringLiteral("/testpdf.ppd"), QLatin1String(Ppd)) ||
        !WriteText(backend, QLatin1String(Backend)) ||
        !QFile::setPermissions(backend, QFileDevice::Permissions(0x7755))) {
        return QStringLiteral("cannot write the backend");
    }

    const QString conf = root + QStringLiteral("/conf");
    // The scheduler runs jobs as an unprivileged user, never as root.
    const passwd *account = getpwuid(asRoot ? getpwnam("lp")->pw_uid : geteuid());
    const group *accountGroup = getgrgid(asRoot ? account->pw_gid : getegid());
    const QString runAs = QStringLiteral("User %1\nGroup %2\n")
                              .arg(QString::fromLocal8Bit(account->pw_name),
                                   QString::fromLocal8Bit(accountGroup->gr_name));
    // Access is open to all without a password, so lpadmin and lpstat never stop to ask for one.
    // All paths of the second file lie under the temporary folder, and %2 takes the User and Group
    // lines. If the first file fails, the second is not tried.
    const bool written =
        WriteText(conf + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("Listen %1\n"
                                 "LogLevel info\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                 "    Allow all\n  </Limit>\n</Policy>\n")
                      .arg(Socket())) &&
        WriteText(conf + QStringLiteral("/cups-files.conf"),
                  QStringLiteral("ServerRoot %1/conf\n"
                                 "ServerBin %1/bin\n"
                                 "RequestRoot %1/spool\n"
                                 "TempDir %1/spool/tmp\n"
                                 "CacheDir %1/cache\n"
                                 "StateDir %1/state\n"
                                 "ErrorLog %1/log/error_log\n"
                                 "AccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\n"
                                 "Printcap %1/state/printcap\n"
                                 "%2")
                      .arg(root, runAs));
    if (!written) {
        return QStringLiteral("cannot write the configuration");
    }

    // Brings the error output into readAll, which the failure report below uses.
    cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // Goes with the test, even when the test is killed.
    cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f cupsd stays in the foreground, so the process held here is the scheduler itself and
    // Stop can end it.
    cupsd.start(QStringLiteral("cupsd"),
                {QStringLiteral("-f"), QStringLiteral("-c"), conf + QStringLiteral("/cupsd.conf"),
                 QStringLiteral("-s"), conf + QStringLiteral("/cups-files.conf")});
    if (!cupsd.waitForStarted(10000)) {
        return QStringLiteral("cupsd did not start: ") + cupsd.errorString();
    }
    // For libcups inside the test process, and for programs it starts later; Exec sets the
    // variable for its own tools.
    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    const QDeadlineTimer deadline(20000);
    QString state;
    // A started process is not yet a listening one, so lpstat is asked every 50 ms. The wait ends
    // early if cupsd has exited, as with a configuration it rejects.
    while (!Exec(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &state) ||
           state.trimmed() != QLatin1String("scheduler is running")) {
        if (deadline.hasExpired() || cupsd.state() != QProcess::Running) {
            QFile log(root + QStringLiteral("/log/error_log"));
            log.open(QIODevice::ReadOnly);
            // The end of the log is enough to show the cause: at most its last 2000 bytes follow
            // what cupsd printed.
            return QStringLiteral("cupsd is not answering: ") +
                   QString::fromLocal8Bit(cupsd.readAll() + log.readAll().right(2000));
        }
        QThread::msleep(50);
    }
    return {};
}

// Does nothing when the server is not running, so a test may call it before the destructor does.
// After 10 seconds without an exit, cupsd is killed.
void CupsServer::Stop() {
    if (cupsd.state() != QProcess::NotRunning) {
        cupsd.terminate();  // SIGTERM to its PID
        if (!cupsd.waitForFinished(10000)) {
            cupsd.kill();
            cupsd.waitForFinished(5000);
        }
    }
}

// The device URI carries the output folder: the backend cuts off testpdf: and writes to the rest.
// The -E has to follow -p, where it enables the queue and lets it accept jobs; ahead of it, it
// would ask for encryption. Empty on success, like Run.
QString CupsServer::AddQueue(const QString &Name) {
    return Run(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), Name, QStringLiteral("-v"), QStringLiteral("testpdf:") + Output(),
         QStringLiteral("-P"), dir.filePath(QStringLiteral("testpdf.ppd")), QStringLiteral("-E")});
}

// True only for a normal exit with code 0. Output is replaced in either case, with standard output
// first and error output after it.
bool CupsServer::Exec(const QString &Program, const QStringList &Arguments, QString *Output) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
    process.setProcessEnvironment(environment);
    process.start(Program, Arguments);
    // Also false for a program that could not be started, which is then reported in the same words
    // as one that ran past 20 seconds.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        *Output = Program + QStringLiteral(" did not finish");
        return false;
    }
    *Output =
        QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    // The exit status is checked first because the exit code means nothing after a crash.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString CupsServer::Run(const QString &Program, const QStringList &Arguments) {
    QString output;
    if (Exec(Program, Arguments, &output)) {
        return {};
    }
    // An empty text stands for success, so a program that fails silently needs a message of its
    // own.
    return output.isEmpty() ? Program + QStringLiteral(" failed") : output;
}

QStringList CupsServer::Jobs(const QString &Queue, const QString &Which) {
    QString output;
    Exec(QStringLiteral("lpstat"), {QStringLiteral("-W"), Which, QStringLiteral("-o"), Queue},
         &output);
    // One entry a job. Skipping empty parts drops the piece after the last line break and makes no
    // output an empty list, not a list of one empty text.
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList CupsServer::Documents() const {
    QStringList paths;
    // Sorting by time puts the newest first, and Reversed turns that round: if job 3 was written
    // before job 4, job-3.pdf comes first. The pattern passes over .job-3, the name a document has
    // until the backend has written it whole.
    const auto entries = QDir(Output()).entryInfoList({QStringLiteral("job-*.pdf")}, QDir::Files,
                                                      QDir::Time | QDir::Reversed);
    for (const QFileInfo &entry : entries) {
        paths << entry.filePath();
    }
    return paths;
}
