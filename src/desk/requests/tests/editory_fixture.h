// The editors' suite: the print suite with a workplace, its provider number and doctor, a small diagnosis codebook
// and the open patient the editors take their defaults from.
#pragma once

#include "core/data/Obj_Anamneza.h"
#include "desk/requests/editory_zadanek.h"
#include "desk/requests/radky_zadanek.h"
#include "desk/requests/tests/tisk_fixture.h"
#include "ui/infra/VkDateEdit.h"

#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace hx::desk::zadanky::testing {

// Prepares codebook rows, the in-memory workplace and the patient source before each test, and
// gives helpers that find an editor's boxes by object name, drive them and read back what was
// stored. The lambdas of the source read the fixture's members at the time of the call, so a test
// changes pacient, karta, anamneza or diagnozaDne and the next NovaZadanka works with the new
// values. TearDown releases the editors first, then puts the former source back, then lets the
// base suite clean up.
class EditorySuite : public TiskZadanekSuite {
protected:
  void SetUp() override {
    TiskZadanekSuite::SetUp();
    dm.Rec_Akt_Pracoviste.kod = QStringLiteral("01");
    dm.Rec_Akt_Pracoviste.naz = QStringLiteral("Ordinace");
    dm.Rec_Param_DokPoj.ICP = QStringLiteral("12345678");
    dm.Rec_Param_DokPoj.VzdyZastavitNaICP = false;
    // Three days back and none forward: with these numbers a request dated three days ago passes,
    // while four days ago and tomorrow are refused.
    dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad = 3;
    dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVpred = 0;
    dm.Rec_Akt_Uzivatel.podpis = QStringLiteral("sestra Nová");
    dm.Rec_Akt_Obdobi.rok = QDate::currentDate().year();
    dm.Rec_Akt_Obdobi.mesic = qint16(QDate::currentDate().month());
    sql("delete from Zadanky");
    // The codebook is emptied so that only the codes inserted below exist; the tests count on X99
    // being unknown.
    sql("delete from CisVZP_Diagnozy");
    sql("insert into CisLekari (kod_icl, datz, datu, naz, kod_odb, kod_var) values "
        "('12345678', '2000-01-01', '9999-12-31', 'MUDr. Žadatel', '001', '123456')");
    // This code equals karta.osLekarICL below. Its specialty 002 differs from the 001 of the
    // workplace's own doctor, so a test can tell which of the two filled the requester boxes.
    sql("insert into CisZadatele (kod_icl, datz, datu, naz, kod_odb, kod_var) values "
        "('87654321', '2000-01-01', '9999-12-31', 'MUDr. Praktik', '002', '654321')");
    for (const char *k : {"I10", "E11", "J06", "J060", "J069", "M54"})
      sql(QStringLiteral("insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values (?, '2000-01-01', '9999-12-31', '', ?)"),
          {QString::fromLatin1(k), QStringLiteral("diagnóza ") + QLatin1String(k)});
    // The mark '*' is what sets G630 apart: the tests expect it refused as the main diagnosis of
    // DESK16_OB but accepted in a secondary box.
    sql("insert into CisVZP_Diagnozy (kod, datz, datu, zna, naz) values ('G630', '2000-01-01', '9999-12-31', '*', 'hvězdička')");
    zdroj = zdrojPacientaZadanek();
    zdrojPacientaZadanek() = TZdrojPacienta{
        [this] { return pacient; }, [this] { return karta; },
        [this](TObj_Anamneza *a) {
          // An empty list answers false, so the editor goes on to the next source of a diagnosis;
          // otherwise each code becomes one row, in the order of the list.
          if (anamneza.isEmpty())
            return false;
          for (const QString &d : anamneza) {
            TRec_AnamnezyDiagnozy r;
            r.dia = d;
            a->Rec_AnamnezyDiagnozy << r;
          }
          return true;
        },
        [this](QString &d) {
          d = diagnozaDne;
          return !d.isEmpty();
        }};
    pacient = pacientKarty();
    pacient.titul = QStringLiteral("Ing.");
    pacient.datNar = TDateTime::fromDate(1985, 1, 1);
    pacient.pohlavi = QStringLiteral("Z");
    pacient.pTelefon = QStringLiteral("603123456");
    karta.dia = QStringLiteral("I10");
    karta.osLekarICL = QStringLiteral("87654321");
  }
  void TearDown() override {
    UvolniEditoryZadanek();
    // The lambdas hold this fixture's address, so they must not stay in the shared source once the
    // test object is gone.
    zdrojPacientaZadanek() = zdroj;
    TiskZadanekSuite::TearDown();
  }

  // A missing widget records a failure but does not stop the test, so the caller gets null: klik
  // and napis stop on it, text returns an empty string and jenCteni returns true.
  template <class T = QWidget> static T *prvek(QWidget *okno, const char *nazev) {
    T *w = okno->findChild<T *>(QString::fromLatin1(nazev));
    EXPECT_NE(w, nullptr) << nazev;
    return w;
  }
  // The assertion leaves only this helper, and the calling test runs on.
  static void klik(QWidget *okno, const char *tlacitko) {
    auto *b = prvek<QAbstractButton>(okno, tlacitko);
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << tlacitko;
    b->click();
    hx::session::zpracujUdalosti();
  }
  /// Types into a line or a rich-text box.
  static void napis(QWidget *okno, const char *nazev, const QString &text) {
    QWidget *w = prvek(okno, nazev);
    // jenCteni also answers true for a widget that is neither kind of text box, so the static_cast
    // below is reached only with a line edit.
    ASSERT_TRUE(w && !jenCteni(okno, nazev)) << nazev;
    if (auto *t = qobject_cast<QTextEdit *>(w))
      t->setPlainText(text);
    else
      static_cast<QLineEdit *>(w)->setText(text);
  }
  static QString text(QWidget *okno, const char *nazev) {
    QWidget *w = prvek(okno, nazev);
    if (auto *t = qobject_cast<QTextEdit *>(w))
      return t->toPlainText();
    auto *e = qobject_cast<QLineEdit *>(w);
    return e ? e->text() : QString();
  }
  static bool jenCteni(QWidget *okno, const char *nazev) {
    QWidget *w = prvek(okno, nazev);
    if (auto *t = qobject_cast<QTextEdit *>(w))
      return t->isReadOnly();
    auto *e = qobject_cast<QLineEdit *>(w);
    return !e || e->isReadOnly();
  }
  static QList<TRec_Zadanky> radky() {
    return NactiZadankyPacienta(db(), 1, QStringLiteral("01"));
  }
  /// The stored content of the row.
  static std::unique_ptr<TObsahZadanky> obsah(const TRec_Zadanky &z) {
    // The row's typ decides which content is created; only then can dataZadanky be read into it.
    auto o = TObsahZadanky::Vytvor(z.typ);
    o->Cti(z.dataZadanky);
    return o;
  }

  TRec_Kartoteka pacient;
  TRec_KartotekaEvidence karta;
  QStringList anamneza;
  QString diagnozaDne;
  TZdrojPacienta zdroj;
};

} // namespace hx::desk::zadanky::testing
