// The scripts behind ./run.sh and ./test.sh on a fresh machine: the package installation waits for another one
// that holds the package manager, saying so, and the start hands the program a runtime folder so that the toolkit
// does not warn of its lack.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kSkripty = QStringLiteral(HX_SOURCE_DIR "/scripts/");

/// An executable script of that text in the folder.
void skript(const QDir &slozka, const QString &nazev, const QByteArray &text) {
  QFile f(slozka.filePath(nazev));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n" + text);
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

struct Beh {
  int kod = -1;
  QString chyby;
};

Beh spust(const QString &program, const QProcessEnvironment &prostredi) {
  QProcess p;
  p.setProcessEnvironment(prostredi);
  p.start(program, {});
  Beh b;
  if (!p.waitForFinished(120000))
    return b;
  b.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  b.chyby = QString::fromUtf8(p.readAllStandardError());
  return b;
}

/// The package manager of a fresh machine in a folder put first in PATH: no package installed, and apt-get held by
/// the system's first updates for its first `drzeno` calls, each call written into a log.
class SpravceBalicku {
public:
  explicit SpravceBalicku(int drzeno, const char *chyba = "E: Could not get lock /var/lib/apt/lists/lock. It is held "
                                                         "by process 4242 (unattended-upgr)") {
    const QDir d(m_slozka.path());
    skript(d, QStringLiteral("dpkg-query"), "echo 'unknown ok not-installed'\n");
    skript(d, QStringLiteral("sudo"), "exec \"$@\"\n");
    skript(d, QStringLiteral("apt-get"),
           "n=$(cat \"$0.pocet\" 2>/dev/null || echo 0)\n"
           "n=$((n + 1))\n"
           "echo $n > \"$0.pocet\"\n"
           "echo \"$@\" >> \"$0.log\"\n"
           "if [ $n -le " + QByteArray::number(drzeno) + " ]; then echo '" + chyba + "' >&2; exit 100; fi\n"
           "exit 0\n");
  }
  QProcessEnvironment prostredi() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("PATH"), m_slozka.path() + QLatin1Char(':') + e.value(QStringLiteral("PATH")));
    e.insert(QStringLiteral("HX_APT_WAIT_STEP"), QStringLiteral("0"));
    return e;
  }
  QStringList volani() const {
    QFile f(QDir(m_slozka.path()).filePath(QStringLiteral("apt-get.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       : QStringList();
  }

private:
  QTemporaryDir m_slozka;
};

TEST(InstalaceBalicku, AnotherInstallationHoldingThePackageManagerIsWaitedForAndNamed) {
  SpravceBalicku spravce(2);
  const Beh b = spust(kSkripty + QStringLiteral("install-deps.sh"), spravce.prostredi());
  EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
  EXPECT_TRUE(b.chyby.contains(QStringLiteral("install-deps: another package installation holds the package manager "
                                              "(process 4242 (unattended-upgr)); waiting for it to finish")))
      << b.chyby.toStdString();
  const QStringList volani = spravce.volani();
  ASSERT_EQ(volani.size(), 4) << "the update tried until the lock was free, then the installation";
  EXPECT_TRUE(volani[2].contains(QStringLiteral("update")));
  EXPECT_TRUE(volani[3].contains(QStringLiteral("install")));
}

TEST(InstalaceBalicku, ALockThatStaysOrAnotherFailureEndsTheInstallationWithItsReason) {
  {
    SpravceBalicku spravce(1000);
    QProcessEnvironment e = spravce.prostredi();
    e.insert(QStringLiteral("HX_APT_WAIT"), QStringLiteral("0"));
    const Beh b = spust(kSkripty + QStringLiteral("install-deps.sh"), e);
    EXPECT_EQ(b.kod, 100);
    EXPECT_TRUE(b.chyby.contains(QStringLiteral("the package manager is still held by process 4242 (unattended-upgr)")))
        << b.chyby.toStdString();
  }
  {
    SpravceBalicku spravce(1, "E: Unable to locate package qt6-base-dev");
    const Beh b = spust(kSkripty + QStringLiteral("install-deps.sh"), spravce.prostredi());
    EXPECT_EQ(b.kod, 100);
    EXPECT_FALSE(b.chyby.contains(QStringLiteral("waiting"))) << "nothing to wait for";
    EXPECT_EQ(spravce.volani().size(), 1);
  }
}

// Started without a session's runtime folder (su, ssh, no desktop), the program gets the folder the toolkit would
// fall back to, as the account's own, and the toolkit has nothing to warn of.
TEST(SlozkaBehu, AStartWithoutASessionGetsTheToolkitsOwnFolderWithoutItsWarning) {
  QTemporaryDir tmp;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  e.insert(QStringLiteral("TMPDIR"), tmp.path() + QLatin1Char('/'));
  QProcess p;
  p.setProcessEnvironment(e);
  p.start(kSkripty + QStringLiteral("runtime-dir.sh"), {});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString slozka = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  ASSERT_FALSE(slozka.isEmpty());
  EXPECT_EQ(QFileInfo(slozka).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                               QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
            QFileDevice::Permissions());
  EXPECT_EQ(QFileInfo(slozka).ownerId(), ::geteuid());

  // The toolkit takes the folder without a word, and it is the one it finds when started without the script.
  const QByteArray puvodniXdg = qgetenv("XDG_RUNTIME_DIR"), puvodniTmp = qgetenv("TMPDIR");
  static QStringList varovani;
  varovani.clear();
  const QtMessageHandler predchozi = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext &, const QString &m) { varovani << m; });
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(slozka));
  const QString sNim = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  EXPECT_TRUE(varovani.isEmpty()) << varovani.join(QLatin1Char('\n')).toStdString();
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(tmp.path() + QLatin1Char('/')));
  const QString bezNej = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  qInstallMessageHandler(predchozi);
  EXPECT_EQ(sNim, slozka);
  EXPECT_EQ(bezNej, slozka) << "the single-instance guard stays where a start without the script puts it";
  puvodniXdg.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", puvodniXdg);
  puvodniTmp.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", puvodniTmp);

  // A session's own folder is kept as it is.
  e.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.path());
  p.setProcessEnvironment(e);
  p.start(kSkripty + QStringLiteral("runtime-dir.sh"), {});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), tmp.path());
}

} // namespace
