// Fixtures of the outgoing messages' tests: a signed-in session, fictional patients and findings, fixed sources.
#pragma once

#include "comm/lab/dasta_zapis.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/data/records_clinical.h"
#include "testing/pgtest.h"
#include "ui/infra/zprava.h"

#include <QtSql/QSqlQuery>

#include <memory>

namespace labtest {

/// The moment every test file is written at.
inline TDateTime okamzikZapisu() { return TDateTime::fromDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)); }

/// Sources of a file written on 5.3.2026 at 07:08:09 by the practice 12345678; the patient 1 is insured.
inline hx::lab::TDastaZdroj pevnyZdroj() {
  hx::lab::TDastaZdroj z;
  z.ic = QStringLiteral("12345678");
  z.podpis = QStringLiteral("MUDr. Karel Dvořák");
  z.verzeProgramu = QStringLiteral("1.92.2.1226");
  z.ted = okamzikZapisu();
  z.pojisteni = [](qint32 pacId, TDateTime den, TRec_KartotekaPojisteni &p) {
    if (pacId != 1 || den != TDateTime::fromDate(2026, 3, 5))
      return false;
    p.cisPojist = QStringLiteral("8553051232");
    p.kodPoj = QStringLiteral("111");
    p.pojisteni = QStringLiteral("1");
    return true;
  };
  return z;
}

inline TRec_Kartoteka pacientka() {
  TRec_Kartoteka k;
  k.id = 1;
  k.rodCis = QStringLiteral("8553051232");
  k.prijmeni = QStringLiteral("Nováková");
  k.jmeno = QStringLiteral("Jana");
  k.datNar = TDateTime::fromDate(1985, 3, 5);
  k.pohlavi = QStringLiteral("Z");
  k.tUlice = QStringLiteral("Dlouhá 5");
  k.tObec = QStringLiteral("Praha");
  k.tPSC = QStringLiteral("11000");
  return k;
}

inline TRec_Nalezy nalez() {
  TRec_Nalezy n;
  n.id = 77;
  n.pracoviste = QStringLiteral("PRAK");
  n.rodCis = QStringLiteral("8553051232");
  n.prijmeni = QStringLiteral("Nováková");
  n.jmeno = QStringLiteral("Jana");
  n.titul = QStringLiteral("Ing.");
  n.datVysetreni = TDateTime::fromDateTime(QDate(2026, 3, 4), QTime(10, 30));
  n.vysetreni = QStringLiteral("Kontrola");
  n.textNalez = QStringLiteral("Bez obtíží.\r\nKlid.");
  n.textNalezRTF = QStringLiteral("{\\rtf1\\ansi Bez obt\\'ed\\'9e\\'ed.}");
  return n;
}

inline TRec_CisLek lekar() {
  TRec_CisLek l;
  l.kod_icl = QStringLiteral("12345001");
  l.kod_icz = QStringLiteral("12345000");
  l.naz = QStringLiteral("MUDr. Karel Dvořák");
  l.kod_odb = QStringLiteral("001");
  return l;
}

/// A session signed in as "sestra" at workplace "PRAK" of the practice 12345678, with an empty queue.
class OdesilaniSuite : public hx::testing::DatabaseSuite {
protected:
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
    dm->Rec_Akt_Uzivatel.UserName = QStringLiteral("sestra");
    dm->Rec_Akt_Uzivatel.podpis = QStringLiteral("MUDr. Karel Dvořák");
    dm->Rec_Akt_Pracoviste.kod = QStringLiteral("PRAK");
    dm->Akt_Parametry->Rec_Parametry.ic = QStringLiteral("12345678");
    hx::data::spust(db(), QStringLiteral("delete from ElKomOut"));
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z;
      if (!odpovedi.isEmpty())
        return odpovedi.takeFirst();
      return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    };
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    dm.reset();
    HX_F_DM = nullptr;
  }
  /// The next counter the queue gives is `n`.
  static void dalsiCitac(qint32 n) {
    hx::data::spust(db(), QStringLiteral("select setval(pg_get_serial_sequence('elkomout', 'oznsoub'), ?, false)"), {n});
  }
  static qint64 pocet(const QString &sql, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), sql, h);
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  QStringList texty() const {
    QStringList t;
    for (const auto &z : zpravy)
      t << z.text;
    return t;
  }

  std::unique_ptr<THX_F_DM> dm;
  QList<hx::ui::Zprava> zpravy;
  QList<QMessageBox::StandardButton> odpovedi;
};

} // namespace labtest
