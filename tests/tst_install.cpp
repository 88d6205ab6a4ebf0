// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QVersionNumber>

namespace {

// Installs the built program into a temporary prefix with cmake, builds a Debian package from the
// build with cpack, unpacks it, and checks the installed and packaged files. initTestCase does all
// of that once and must succeed before the other slots, which only read the prefix, the .deb at
// package and the unpacked tree, all under scratch. External tools run through run(), which merges
// their standard output and error and waits up to five minutes. windowClaimsItsEntry also starts
// the installed program on a private Xvfb display and reads its top-level window's X properties.
// AppId is the base name shared by the desktop entry, the metainfo file and the icons.
const QString AppId = QStringLiteral("org.example.tembrela");

// Outcome of one external command.
struct Run
{
    // The process's exit code, or -1 when it crashed or did not finish in time.
    int exitCode;
    // Standard output and error together, read as UTF-8; on a timeout, a note with QProcess's
    // error text instead.
    QString output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished takes milliseconds, so 300000 is five minutes; an unfinished process is
    // killed when process is destroyed on return.
    if (!process.waitForFinished(300000))
        return {-1, QStringLiteral("did not finish: ") + process.errorString()};
    // A crashed process yields -1, since QProcess's exit code is only meaningful after a normal
    // exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private:
    // The build installed into install/, and packaged as tembrela.deb,
    // unpacked into unpacked/.
    QTemporaryDir scratch;
    // Members are initialized in declaration order, so scratch is created before these paths are
    // built from it; declaring scratch below them would build the paths from an uninitialized
    // directory.
    QDir prefix{scratch.filePath("install")};
    QString package = scratch.filePath("tembrela.deb");
    QDir unpacked{scratch.filePath("unpacked")};

    // Reads the installed .desktop file as key=value lines without tracking groups, so a key
    // present in several groups keeps the last value. Lines with no '=' or with '=' first are
    // skipped. If the file cannot be opened an empty hash is returned, and the checks on it then
    // fail on empty values.
    QHash<QString, QString> desktopEntry() const
    {
        QFile file(prefix.filePath("share/applications/" + AppId + ".desktop"));
        QHash<QString, QString> entry;
        if (!file.open(QIODevice::ReadOnly))
            return entry;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                entry.insert(QString::fromUtf8(line.left(equals)),
                             QString::fromUtf8(line.mid(equals + 1)));
        }
        return entry;
    }

private Q_SLOTS:
    void initTestCase();
    void installsTheProgram();
    void desktopEntryListsTheQuiz();
    void windowClaimsItsEntry();
    void iconsComeInEverySize_data();
    void iconsComeInEverySize();
    void validatorsAccept_data();
    void validatorsAccept();
    void packageDependsOnTheToolkit();
};

void TestInstall::initTestCase()
{
    // scratch and everything installed or unpacked into it are removed when the test object is
    // destroyed.
    QVERIFY(scratch.isValid());
    const Run install = run(QStringLiteral(CMAKE_COMMAND),
                            {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    // Checked before cpack runs, so a missing dpkg tool is reported by name rather than lost in
    // cpack's output.
    for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QString::fromLatin1(tool) + " is missing: ./test.sh installs it"));
    const QString output = scratch.filePath("cpack");
    const Run pack =
        run(QStringLiteral(CPACK_COMMAND),
            {"--config", QStringLiteral(BUILD_DIR "/CPackConfig.cmake"), "-B", output});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    // Exactly one .deb must come out; it is moved to package so the later slots find it under a
    // fixed name.
    const QStringList packages = QDir(output).entryList({"*.deb"});
    QCOMPARE(packages.size(), 1);
    QVERIFY(QFile::rename(QDir(output).filePath(packages.first()), package));
    // dpkg-deb -x extracts the package's file tree without installing it, giving the paths checked
    // in packageDependsOnTheToolkit and by hardening-check.
    const Run unpack = run("dpkg-deb", {"-x", package, unpacked.path()});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
}

void TestInstall::installsTheProgram()
{
    // PROGRAM_NAME is a string literal joined to "bin/" at compile time.
    const QFileInfo program(prefix.filePath(QStringLiteral("bin/" PROGRAM_NAME)));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());

    QFile copyright(prefix.filePath(QStringLiteral("share/doc/tembrela/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    const QByteArray text = copyright.readAll();
    QVERIFY(text.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(text.contains("\nLicense: GPL-3+\n"));
}

void TestInstall::desktopEntryListsTheQuiz()
{
    const QHash<QString, QString> entry = desktopEntry();
    QCOMPARE(entry.value("Name"), QStringLiteral("Тембрела"));
    QVERIFY(entry.value("Comment").contains(QStringLiteral("певчески глас")));
    QCOMPARE(entry.value("Exec"), QStringLiteral("tembrela"));
    QCOMPARE(entry.value("Icon"), AppId);
    // Categories is a ';'-separated list that ends in ';', so the empty last part is skipped.
    const QStringList categories = entry.value("Categories").split(u';', Qt::SkipEmptyParts);
    QVERIFY(categories.contains("Education"));
    QVERIFY(categories.contains("Music"));
    // Only the metainfo file's presence is checked here; its content is validated by appstreamcli
    // in validatorsAccept.
    QVERIFY(QFileInfo::exists(prefix.filePath("share/metainfo/" + AppId + ".metainfo.xml")));
}

// Docks and task switchers find the menu entry of a window by its class,
// and where the toolkit says it, by the entry's name. The installed
// program, started as the entry starts it, must claim its entry; the X
// server is the real client here.
void TestInstall::windowClaimsItsEntry()
{
    const QString server = QStandardPaths::findExecutable("Xvfb");
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    const QString xprop = QStandardPaths::findExecutable("xprop");
    QVERIFY2(!server.isEmpty() && !xwininfo.isEmpty() && !xprop.isEmpty(),
             "Xvfb, xwininfo or xprop is missing: ./test.sh installs them");
    // An X server resets when its last client leaves, and refuses clients
    // while it does: each look for the window below would otherwise race
    // the program's own first connection.
    QProcess x;
    // -displayfd 1 lets Xvfb pick a free display number and write it to standard output, which
    // becomes display below; -nolisten tcp keeps it on local connections only.
    x.start(server,
            {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
    QVERIFY(x.waitForReadyRead(30000));
    const QString display = ":" + QString::fromLatin1(x.readAllStandardOutput()).trimmed();

    const QHash<QString, QString> entry = desktopEntry();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    // xcb forces Qt's X11 backend, so the window appears on the Xvfb display even when the
    // environment selects another platform.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    // Started by the entry's Exec value, as a launcher would, but resolved under the prefix's bin
    // directory.
    program.start(prefix.filePath("bin/" + entry.value("Exec")), {});
    // xwininfo lists each top-level window with its class in brackets. A
    // program that has ended will show none: say how it ended, and what.
    QString window;
    // Polled until true or 30 s pass: either the program has ended, or xwininfo lists a line
    // containing `": ("`, a named window followed by its class in brackets. The assignment inside
    // the condition keeps the last such listing in window for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT(
        program.state() == QProcess::NotRunning
            || !(window = run(xwininfo, {"-display", display, "-root", "-children"})
                              .output.split(u'\n')
                              .filter(QStringLiteral("\": (\""))
                              .join(QString()))
                    .isEmpty(),
        30000);
    QVERIFY2(!window.isEmpty(),
             qPrintable((program.state() == QProcess::NotRunning
                             ? QStringLiteral("no window: the program ended with code %1 (%2)")
                                   .arg(program.exitCode())
                                   .arg(program.errorString())
                             : QStringLiteral("no window in 30 s from the running program"))
                        + QStringLiteral("; it said: ")
                        + QString::fromLocal8Bit(program.readAllStandardError().left(3000))));
    // The first blank-separated field of an xwininfo line is the window id, which xprop takes with
    // -id.
    const QString id = window.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const QString properties =
        run(xprop, {"-display", display, "-id", id, "WM_CLASS", "_KDE_NET_WM_DESKTOP_FILE"}).output;
    // Both processes are stopped before the checks below, since a failing QVERIFY2 returns from
    // the slot and would leave them running.
    program.kill();
    program.waitForFinished();
    x.kill();
    x.waitForFinished();
    // WM_CLASS holds the instance name and then the class: the instance must equal Exec and the
    // class the entry's StartupWMClass.
    QVERIFY2(properties.contains(QStringLiteral("WM_CLASS(STRING) = \"%1\", \"%2\"")
                                     .arg(entry.value("Exec"), entry.value("StartupWMClass"))),
             qPrintable(properties));
    // Qt 6.4 does not yet pass the desktop file name on to X11.
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        QVERIFY2(properties.contains("_KDE_NET_WM_DESKTOP_FILE(UTF8_STRING) = \"" + AppId + '"'),
                 qPrintable(properties));
}

void TestInstall::iconsComeInEverySize_data()
{
    QTest::addColumn<int>("size");
    // One data row per icon size, each named by its number.
    for (int size : {32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestInstall::iconsComeInEverySize()
{
    QFETCH(int, size);
    // QString::arg fills every %1 with the first value, so 48 gives
    // share/icons/hicolor/48x48/apps/ followed by AppId and .png.
    const QString path = prefix.filePath(
        QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The 32-pixel icon must be a palette image: QImage reports a non-zero colorCount only for
    // indexed formats, here with at most 256 entries, and it must still carry alpha.
    if (size == 32)
        QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 256); // a palette image
}

void TestInstall::validatorsAccept_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // What each validator prints for a finding, down to its mere hints.
    QTest::addColumn<QString>("finding");
    // Files are given relative to scratch; validatorsAccept joins them to it.
    const QString entry = "install/share/applications/" + AppId + ".desktop";
    // Every finding desktop-file-validate prints, hints included, fails the row.
    QTest::addRow("desktop_entry")
        << "desktop-file-validate" << QStringList() << entry << ": (error|warning|hint): ";
    // Debian 13's AppStream 1.0 calls <developer_name> deprecated for its
    // <developer>, which Debian 12's AppStream 0.16 does not know: the
    // metainfo keeps the tag that both read.
    QTest::addRow("metainfo")
        << "appstreamcli" << QStringList{"validate", "--pedantic", "--no-net"}
        << "install/share/metainfo/" + AppId + ".metainfo.xml"
        << "^[EWIP]: (?!.*: (developer-name-tag-deprecated|developer-info-missing)$)";
#if TEMBRELA_HARDENED
    // lintian's pattern also counts X lines, and --display-info with --pedantic makes it print the
    // lower-level tags the pattern catches.
    QTest::addRow("package") << "lintian" << QStringList{"--display-info", "--pedantic"}
                             << "tembrela.deb"
                             << "^[EWIPX]: ";
    // It finds control-flow protection by the program's IBT and SHSTK mark,
    // which the linker gives only when every object linked has it, and the
    // C library's start files of Debian 12 and 13 have not.
    QStringList hardening;
    // TEMBRELA_START_FILES_CET_MARKED is fixed at build time; when false, hardening-check is told
    // not to require control-flow protection.
    if (!TEMBRELA_START_FILES_CET_MARKED)
        hardening << "--nocfprotection";
    // Debian 13's also asks every program for arm64's branch protection.
    if (QSysInfo::buildCpuArchitecture() != "arm64"
        && run("hardening-check", {"--help"}).output.contains("--nobranchprotection"))
        hardening << "--nobranchprotection";
    // hardening-check marks a failed check with ": no, ... !" at a line's end; any such line fails
    // the row.
    QTest::addRow("program") << "hardening-check" << hardening << "unpacked/usr/bin/" PROGRAM_NAME
                             << ": no, .*!$";
#endif
}

void TestInstall::validatorsAccept()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, finding);
    const QString program = QStandardPaths::findExecutable(validator);
    QVERIFY2(!program.isEmpty(), qPrintable(validator + " is missing: ./test.sh installs it"));
    // The file path is appended to the fetched argument list in place, so it is always the last
    // argument.
    const Run check = run(program, arguments << scratch.filePath(file));
    // A zero exit status is not enough: the output must hold no line matching finding, and
    // MultilineOption lets ^ and $ match at each line.
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    QVERIFY2(
        !check.output.contains(QRegularExpression(finding, QRegularExpression::MultilineOption)),
        qPrintable(check.output));
}

void TestInstall::packageDependsOnTheToolkit()
{
    // dpkg-deb -f prints the named control fields as "Field: value" lines, and reads them without
    // unpacking.
    const Run fields =
        run("dpkg-deb", {"-f", package, "Package", "Depends", "Recommends", "Section"});
    QVERIFY2(fields.exitCode == 0, qPrintable(fields.output));
    QVERIFY2(fields.output.contains(QLatin1String("Package: tembrela")), qPrintable(fields.output));
    QVERIFY2(fields.output.contains(QLatin1String("libqt6widgets6")), qPrintable(fields.output));
    QVERIFY2(fields.output.contains(QLatin1String("Section: education")),
             qPrintable(fields.output));
    // The "\n" makes qt6-wayland the whole Recommends value, with nothing after it on that line.
    QVERIFY2(fields.output.contains(QLatin1String("Recommends: qt6-wayland\n")),
             qPrintable(fields.output));

    // Each path must exist in the unpacked tree: the program, its desktop and metainfo files, the
    // documentation, both manual pages and the smallest icon.
    for (const QString &path :
         {QStringLiteral("usr/bin/tembrela"), "usr/share/applications/" + AppId + ".desktop",
          "usr/share/metainfo/" + AppId + ".metainfo.xml",
          QStringLiteral("usr/share/doc/tembrela/copyright"),
          QStringLiteral("usr/share/doc/tembrela/README.bg.txt"),
          QStringLiteral("usr/share/man/man6/tembrela.6.gz"),
          QStringLiteral("usr/share/man/bg/man6/tembrela.6.gz"),
          "usr/share/icons/hicolor/32x32/apps/" + AppId + ".png"})
        QVERIFY2(unpacked.exists(path), qPrintable(path));

    // The newest entry of the Debian changelog is this version's.
    const Run changelog =
        run("gzip", {"-dc", unpacked.filePath("usr/share/doc/tembrela/changelog.gz")});
    // PROJECT_VERSION is pasted into the literal, so the changelog's first line must carry exactly
    // this build's version, with distribution unstable.
    QVERIFY2(changelog.output.startsWith("tembrela (" PROJECT_VERSION ") unstable; urgency="),
             qPrintable(changelog.output.left(200)));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
