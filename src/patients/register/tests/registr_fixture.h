// Fixtures of the register's tests: a signed-in session on the suite's database with the practice's codebooks,
// fictional patients with valid birth numbers, their insurance and registrations, and recorded messages.
#pragma once

#include "core/common/tests/tisk.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "patients/register/okna_registru.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"
#include "ui/filtry/filtry.h"
#include "ui/infra/tests/form_state_fixture.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace hx::registr::testing {

inline TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

/// A ten-digit birth number of the six date digits, divisible by 11; `poradi` tells apart people born on one day.
inline QString rc(const char *datum6, int poradi = 100) { return hx::testing::RodneCislo(datum6, poradi); }

#ifdef HX_REGISTR_FIXTURES
/// A file of the tests' fixtures, as its bytes (the register's own tests; other modules' suites use the fixture
/// without its files).
inline QByteArray fixture(const char *nazev) {
  QFile f(QStringLiteral(HX_REGISTR_FIXTURES "/") + QLatin1String(nazev));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
#endif

class RegistrSuite : public hx::testing::DatabaseSuite {
protected:
  static void SetUpTestSuite() {
    DatabaseSuite::SetUpTestSuite();
    QSqlRecord r;
    hx::data::prvniRadek(db(), QStringLiteral("select current_user"), {}, r);
    uzivatel() = r.value(0).toString();
    for (const char *s : {
             // The suite's own insurers, kinds, care and registrators in place of those of a new database.
             "delete from CisPojistovny", "delete from CisDruhPojisteni", "delete from CisPece",
             "delete from CisRegistratori",
             "insert into CisPojistovny (kodpoj, nazev, vychoziPojistovna) values ('111', 'Všeobecná zdravotní "
             "pojišťovna', 1), ('207', 'Oborová zdravotní pojišťovna', 0), ('211', 'Zdravotní pojišťovna MV', 0)",
             "insert into CisDruhPojisteni (druhPojisteni, nazDruhPojisteni) values ('1', 'Pojištěnec ČR'), "
             "('2', 'Pojištěnec EU'), ('3', 'Smluvní pojištění'), ('4', 'Ostatní')",
             "insert into CisPece (kod, hodnota, vychozi) values ('A', 'Ambulantní', 1), ('D', 'Dispenzární', 0), "
             "('K', 'Konziliární', 0)",
             "insert into CisRegistratori (kod, hodnota) values ('001', 'Praktický lékař'), ('014', 'Zubní lékař')",
             "insert into CisNastaveni (ciselnik, kod, typPar, par) values ('CisPracoviste', 'PRAK', 'REG', '001'), "
             "('CisPracoviste', 'PRAK', 'REG', '014')",
             "insert into CisLekari (kod_icl, datz, datu, naz, registrator) values ('12345678', '2000-01-01', "
             "'9999-12-31', 'MUDr. Petr Lékař', '001'), ('87654321', '2000-01-01', '9999-12-31', 'MDDr. Zubař', '014')",
             "insert into CisZadatele (kod_icl, datz, datu, naz) values ('11112222', '2000-01-01', '9999-12-31', "
             "'MUDr. Eva Žádající'), ('33334444', '2000-01-01', '9999-12-31', 'MUDr. Karel Odesílající')",
             "insert into CisSkupinyPacientu (pracoviste, kod, naz) values ('PRAK', 'DIAB', 'Diabetici')",
         })
      hx::data::spust(db(), QString::fromUtf8(s));
    hx::data::spust(db(), QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'PRC', 'PRAK'), "
                                         "(?, 'CEK', 'C1')"),
                    {uzivatel(), uzivatel()});
  }

  void SetUp() override {
    DatabaseSuite::SetUp();
    if (HasFatalFailure())
      return;
    dm = std::make_unique<THX_F_DM>();
    dm->DataSource = database().host();
    dm->DatabaseName = database().name();
    dm->LoginType = 2;
    dm->NastavSpojeni({}, {});
    HX_F_DM = dm.get();
    hx::ui::testing::prazdnyDokument(*dm);
    dm->Rec_Akt_Uzivatel.UserName = uzivatel();
    dm->Rec_Akt_Uzivatel.kontrolaOpravneni = false;
    dm->Rec_Akt_Pracoviste.kod = QStringLiteral("PRAK");
    dm->Rec_Param_DokPoj.ICP = QStringLiteral("12345678");
    dm->zobrazInformaci = [this](const QString &, const QString &text) { zamceno << text; };
    dmopr = std::make_unique<THX_F_DMOPR>();
    HX_F_DMOPR = dmopr.get();
    hx::ui::filtr::kontextFiltru().kodyRegistraci = [] { return QStringList{QStringLiteral("001"), QStringLiteral("014")}; };
    hx::session::RegistrOken::instance().aktivuj();
    for (const char *t : {"KartotekaRegistrace", "KartotekaPojisteni", "KartotekaEvidence", "Kartoteka"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }

  void TearDown() override {
    casovace.reset();
    zpracuj();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::filtr::kontextFiltru().kodyRegistraci = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    HX_F_DM = nullptr;
    dm.reset();
  }

  static QString &uzivatel() {
    static QString u;
    return u;
  }

  static void zpracuj() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  static QSqlQuery sql(const QString &prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q(db());
    q.prepare(prikaz);
    for (const QVariant &v : hodnoty)
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << prikaz.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
  }
  static QVariant hodnota(const QString &prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q = sql(prikaz, hodnoty);
    return q.next() ? q.value(0) : QVariant();
  }
  static int pocet(const QString &prikaz, const QVariantList &hodnoty = {}) { return hodnota(prikaz, hodnoty).toInt(); }

  /// A patient; returns his id.
  static qint32 pacient(const QString &prijmeni, const QString &jmeno, const QString &rodCis, const QString &kodPoj = {}) {
    hx::testing::FiktivniPacient p{.prijmeni = prijmeni, .jmeno = jmeno, .archiv = 0};
    if (!rodCis.isEmpty())
      p.rodCis = rodCis;
    if (!kodPoj.isEmpty())
      p.kodPoj = kodPoj;
    return hx::testing::VlozPacienta(db(), p);
  }
  static qint32 pojisteni(qint32 pacId, TDateTime od, TDateTime po, const QString &cisPojist, const QString &kodPoj,
                          const QString &druh = QStringLiteral("1")) {
    return hodnota(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, datu, cisPojist, kodPoj, druhPojisteni) "
                                  "values (?, ?, ?, ?, ?, ?) returning id"),
                   {pacId, od.toDateTime(), po.toDateTime(), cisPojist, kodPoj, druh})
        .toInt();
  }
  static qint32 registrace(qint32 pacId, const QString &kodReg, TDateTime od, TDateTime po, const QString &cisPojist,
                           const QString &kodPoj, const QString &kodIcl = QStringLiteral("12345678"),
                           const QString &stav = QStringLiteral("2")) {
    return hodnota(QStringLiteral("insert into KartotekaRegistrace (pacId, kodReg, datz, datu, cisPojist, kodPoj, kodICL, "
                                  "stavReg) values (?, ?, ?, ?, ?, ?, ?, ?) returning id"),
                   {pacId, kodReg, od.toDateTime(), po.toDateTime(), cisPojist, kodPoj, kodIcl, stav})
        .toInt();
  }
  /// The patient's insurance rows as "d.M.yyyy-d.M.yyyy kodPoj cisPojist", by start.
  static QStringList radkyPojisteni(qint32 pacId) {
    QStringList out;
    QSqlQuery q = sql(QStringLiteral("select datz, datu, kodPoj, cisPojist from KartotekaPojisteni where pacId = ? order by datz"),
                      {pacId});
    while (q.next())
      out << QStringLiteral("%1-%2 %3 %4")
                 .arg(q.value(0).toDate().toString(QStringLiteral("d.M.yyyy")), q.value(1).toDate().toString(QStringLiteral("d.M.yyyy")),
                      q.value(2).toString(), q.value(3).toString());
    return out;
  }
  static QStringList radkyRegistrace(qint32 pacId) {
    QStringList out;
    QSqlQuery q = sql(QStringLiteral("select kodReg, datz, datu, kodPoj, kodICL, stavReg from KartotekaRegistrace where "
                                     "pacId = ? order by kodReg, datz"),
                      {pacId});
    while (q.next())
      out << QStringLiteral("%1 %2-%3 %4 %5 %6")
                 .arg(q.value(0).toString(), q.value(1).toDate().toString(QStringLiteral("d.M.yyyy")),
                      q.value(2).toDate().toString(QStringLiteral("d.M.yyyy")), q.value(3).toString(),
                      q.value(4).toString(), q.value(5).toString());
    return out;
  }
  /// The texts of the recorded message boxes.
  QStringList texty() const {
    QStringList out;
    for (const hx::ui::Zprava &z : odpovedi.zpravy)
      out << z.text;
    return out;
  }

  std::unique_ptr<THX_F_DM> dm;
  std::unique_ptr<THX_F_DMOPR> dmopr;
  /// Owns the timers that wait for modal windows.
  std::unique_ptr<QObject> casovace = std::make_unique<QObject>();
  hx::ui::testing::Odpovedi odpovedi;
  QStringList zamceno;
};

/// A suite of the register's windows: entered in the catalogue once, with the texts of the boxes by caption.
class OknaRegistruSuite : public RegistrSuite {
protected:
  static void SetUpTestSuite() {
    RegistrSuite::SetUpTestSuite();
    static bool zapsano = false;
    if (!zapsano) {
      hx::registr::RegistrujOknaRegistru();
      zapsano = true;
    }
  }
  QStringList texty(const QString &titulek) const {
    QStringList out;
    for (const hx::ui::Zprava &z : odpovedi.zpravy)
      if (z.titulek == titulek)
        out << z.text;
    return out;
  }
  using RegistrSuite::texty;
};

/// A control of the window by its name; a missing one fails the test.
template <class T> T *pole(QObject *okno, const char *nazev) {
  T *w = okno->findChild<T *>(QString::fromLatin1(nazev));
  EXPECT_NE(w, nullptr) << nazev;
  return w;
}
inline QLineEdit *edit(QObject *o, const char *nazev) { return pole<QLineEdit>(o, nazev); }
inline void spust(QObject *o, const char *akce) { pole<QAction>(o, akce)->trigger(); }

/// Runs `krok` inside the modal loop of the window once it is shown and has loaded (`jeNacteno`), then lets the
/// loop go on; the window's own timers have run by then. The first window the reference shows is the one waited
/// for: when it goes without having loaded, the wait ends. The polling timer belongs to `vlastnik`, so that a
/// window that never opens leaves nothing behind the test.
using hx::ui::testing::snimekOkna;

template <class Okno>
void vModalnimOkne(QObject *vlastnik, Okno *&okno, std::function<bool(Okno *)> jeNacteno, std::function<void(Okno *)> krok) {
  auto *casovac = new QTimer(vlastnik);
  casovac->setInterval(5);
  auto cil = std::make_shared<QPointer<Okno>>();
  auto videno = std::make_shared<bool>(false);
  QObject::connect(casovac, &QTimer::timeout, [casovac, &okno, cil, videno, jeNacteno, krok] {
    if (!*videno && okno) {
      *cil = okno;
      *videno = true;
    }
    if (*videno && cil->isNull()) {
      casovac->stop();
      casovac->deleteLater();
      return;
    }
    if (!*videno || !(*cil)->isVisible() || !jeNacteno(*cil))
      return;
    casovac->stop();
    casovac->deleteLater();
    snimekOkna(*cil);
    krok(*cil);
  });
  casovac->start();
}

} // namespace hx::registr::testing
