// The printout of a daily note on the report host: the note's own template, the note and its day summary on the
// prepared page, and the header variable of the two actions.
#include "zaznamy_fixture.h"

#include "desk/records/HX_U_DESK10.h"
#include "desk/records/HX_U_DESK11.h"
#include "desk/records/HX_U_DESK12.h"
#include "desk/records/tisk_dekursu.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/okna_tisku.h"

#include <QtGui/QAction>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

namespace {

using namespace hx::desk::records::testing;
using hx::tisk::ZdrojKatalogu;
using hx::tisk::zdrojKatalogu;

class TiskDekursu : public ZaznamySuite {
protected:
  void SetUp() override {
    ZaznamySuite::SetUp();
    if (HasFatalFailure())
      return;
    datovyModul = hx::tisk::VytvorDatovyModulSestav();
    hostitel = hx::tisk::VytvorHostitelSestav();
    puvodniKatalog = zdrojKatalogu();
    zdrojKatalogu().uzivatel = [] { return QStringLiteral("lekar"); };
    zdrojKatalogu().pocitac = [] { return QStringLiteral("AMBULANCE1"); };
    zdrojKatalogu().ladeni = [] { return false; };
    hx::tisk::ObnovKatalogSablon();
    puvodniVystup = vystupSestavy();
    vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &, int, bool) {
      vytisteno << r;
    };
    for (const char *t : {"ReceptyLeky", "Recepty", "Anamnezy"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
  void TearDown() override {
    vystupSestavy() = puvodniVystup;
    zdrojKatalogu() = puvodniKatalog;
    hostitel.reset();
    datovyModul.reset();
    ZaznamySuite::TearDown();
  }
  static QString text(const hx::tisk::TPripravenaSestava &r) {
    QStringList t;
    for (const auto &s : r.strany)
      for (const auto &p : s.polozky) {
        t << p.radky;
        if (p.druh == hx::tisk::TPolozka::RichText) {
          QTextDocument d;
          d.setHtml(p.html);
          t << d.toPlainText();
        }
      }
    return t.join(QLatin1Char('\n'));
  }

  std::unique_ptr<QObject> datovyModul, hostitel;
  ZdrojKatalogu puvodniKatalog;
  TVystupSestavy puvodniVystup;
  QList<hx::tisk::TPripravenaSestava> vytisteno;
};

TEST_F(TiskDekursu, TheCurrentNotePrintsWithItsDaySummaryAndTheHeaderOnlyWhenAsked) {
  const qint32 pac = pacientSKartou(QStringLiteral("Tisková"), QStringLiteral("Dana"), "605101");
  sql(QStringLiteral("insert into Dekursy (pacId, pracoviste, icp, datDekurs, dia1, textDekurs, UserName) values "
                     "(?, 'PRAK', '11223344', now(), 'J06', 'Kašel tři dny, bez teplot.', 'x')"),
      {pac});
  sql(QStringLiteral("insert into Recepty (id, pacId, pracoviste, icp, datRecept, neplatny) values "
                     "('00000000-0000-0000-0000-0000000000c1', ?, 'PRAK', '11223344', current_date, 0)"),
      {pac});
  sql(QStringLiteral("insert into ReceptyLeky (id, recId, poradi, poc, naz, dop, ds) values (gen_random_uuid(), "
                     "'00000000-0000-0000-0000-0000000000c1', 1, 1, 'PARALEN', '500MG', '1-1-1')"));
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza) values "
                     "(?, 'PRAK', '11223344', now(), 'Alergie na penicilin.')"),
      {pac});
  dm->Rec_Param_TiskDokum.DekTiskReceptu = true;
  dm->Rec_Param_TiskDokum.DekTiskAnamnez = true;
  THX_F_DESK01 *d = deskSPacientem(pac, "Dekurs");
  auto *s = dynamic_cast<THX_F_DESK12 *>(d->Strana("Dekurs"));
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Act_Dekursy_Tisk_NoHeader->isEnabled());

  s->Act_Dekursy_Tisk_NoHeader->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString bezHlavicky = text(vytisteno.first());
  EXPECT_TRUE(bezHlavicky.contains("Kašel tři dny")) << bezHlavicky.toStdString();
  EXPECT_TRUE(bezHlavicky.contains("PARALEN")) << "the day's prescription is in the summary";
  EXPECT_TRUE(bezHlavicky.contains("Alergie na penicilin.")) << "and the day's anamnesis";
  EXPECT_FALSE(bezHlavicky.contains("Tisková Dana"));

  s->Act_Dekursy_Tisk_Header->trigger();
  ASSERT_EQ(vytisteno.size(), 2);
  EXPECT_TRUE(text(vytisteno.last()).contains("Tisková Dana")) << "the header names the patient";
  EXPECT_EQ(HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_RecLeky"))->pocetRadku(), 0)
      << "the summary tables are emptied after the run";
}

TEST_F(TiskDekursu, TheShownAnamnesisPrintsItsTextAndTheSignatureLineWhenAsked) {
  const qint32 pac = pacientSKartou(QStringLiteral("Anamnézová"), QStringLiteral("Iva"), "655101");
  sql(QStringLiteral("update Users set podpis = 'MUDr. Petr Lékař' where UserName = current_user"));
  sql(QStringLiteral("insert into Anamnezy (pacId, pracoviste, icp, datAnamneza, textAnamneza, UserName) values "
                     "(?, 'PRAK', '11223344', now(), 'OA: hypertenze od 2010.', current_user)"),
      {pac});
  dm->Rec_Param_TiskDokum.AnamTiskPodpisu = true;
  THX_F_DESK01 *d = deskSPacientem(pac, "Anamnéza");
  auto *s = dynamic_cast<THX_F_DESK11 *>(d->Strana("Anamnéza"));
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Act_Anamneza_Tisk_Header->isEnabled());
  s->Act_Anamneza_Tisk_Header->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  EXPECT_TRUE(t.contains("OA: hypertenze od 2010.")) << t.toStdString();
  EXPECT_TRUE(t.contains("Anamnézová Iva"));
}

TEST_F(TiskDekursu, FindingsPrintTheCurrentOneOrTheDaysOfTheBatchInExaminationOrder) {
  const qint32 pac = pacientSKartou(QStringLiteral("Nálezová"), QStringLiteral("Olga"), "655102");
  sql(QStringLiteral("insert into Recepty (id, pacId, pracoviste, icp, datRecept, neplatny) values "
                     "('00000000-0000-0000-0000-0000000000c2', ?, 'PRAK', '11223344', '2026-05-11', 0)"),
      {pac});
  sql(QStringLiteral("insert into ReceptyLeky (id, recId, poradi, poc, naz, dop, ds) values (gen_random_uuid(), "
                     "'00000000-0000-0000-0000-0000000000c2', 1, 0, 'IBALGIN', '400MG', '1-0-1')"));
  const auto vloz = [&](const char *typ, const char *kdy, const char *textNalez) {
    QSqlQuery q = sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, vysetreni, "
                                     "textNalez) values (?, ?, 'PRAK', '11223344', ?::timestamp, 'Kontrola', ?) "
                                     "returning id"),
                      {QString::fromLatin1(typ), pac, QString::fromLatin1(kdy), QString::fromUtf8(textNalez)});
    q.next();
    return q.value(0).toInt();
  };
  vloz("001", "2026-05-13 08:00", "Mimo rozsah.");
  vloz("001", "2026-05-12 23:59", "Třetí zpráva.");
  vloz("002", "2026-05-11 10:00", "Druhá zpráva.");
  const qint32 prvni = vloz("001", "2026-05-10 08:00", "První zpráva.");
  TRec_Kartoteka pacient;
  pacient.id = pac;
  pacient.prijmeni = QStringLiteral("Nálezová");
  pacient.jmeno = QStringLiteral("Olga");

  hx::desk::tisk::THX_F_DESK102_Nastaveni n;
  n.IdSablony = QUuid(QStringLiteral("{EBC68766-22B3-4DD6-AF0A-307FD4386F28}"));
  n.TypTisk = 2;
  n.DatOd = den(10, 5, 2026);
  n.DatDo = den(12, 5, 2026);
  QString chyba;
  ASSERT_TRUE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), prvni, n, chyba))
      << chyba.toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString davka = text(vytisteno.last());
  const qsizetype a = davka.indexOf("První zpráva."), b = davka.indexOf("Druhá zpráva."), c = davka.indexOf("Třetí zpráva.");
  EXPECT_TRUE(a >= 0 && a < b && b < c) << davka.toStdString();
  EXPECT_FALSE(davka.contains("Mimo rozsah."));
  const qsizetype lek = davka.indexOf("IBALGIN, 400MG");
  EXPECT_TRUE(lek > b && lek < c) << "the prescription under the document of its day: " << davka.toStdString();

  n.TypTisk = 1;
  n.TiskReceptu = false;
  ASSERT_TRUE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), prvni, n, chyba));
  ASSERT_EQ(vytisteno.size(), 2);
  EXPECT_TRUE(text(vytisteno.last()).contains("První zpráva."));
  EXPECT_FALSE(text(vytisteno.last()).contains("Druhá zpráva."));
  EXPECT_EQ(HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_RecLeky"))->pocetRadku(), 0);

  n.IdSablony = QUuid(QStringLiteral("{00000000-0000-0000-0000-0000000000aa}"));
  EXPECT_FALSE(hx::desk::tisk::TiskniNalezy(db(), pacient, QStringLiteral("PRAK"), prvni, n, chyba));
  EXPECT_EQ(vytisteno.size(), 2) << "a template the catalogue no longer holds prints nothing";
}

TEST_F(TiskDekursu, ThePageActionsPrintTheShownDocumentOnTheTemplateOfItsKind) {
  const qint32 pac = pacientSKartou(QStringLiteral("Stránková"), QStringLiteral("Ema"), "655103");
  sql(QStringLiteral("insert into Nalezy (typNalez, pacId, pracoviste, icp, datVysetreni, textNalez) values "
                     "('002', ?, 'PRAK', '11223344', now(), 'Péče o ránu.')"),
      {pac});
  THX_F_DESK01 *d = deskSPacientem(pac, "Zprávy, nálezy");
  auto *s = dynamic_cast<THX_F_DESK10 *>(d->Strana("Zprávy, nálezy"));
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Act_Nalezy_TiskHeader->isEnabled());
  s->Act_Nalezy_TiskHeader->trigger();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  ASSERT_EQ(vytisteno.size(), 1);
  const QString t = text(vytisteno.first());
  EXPECT_TRUE(t.contains("Zpráva ošetřujícímu lékaři") && !t.contains("Lékařská zpráva, nález")) << t.toStdString();
  EXPECT_TRUE(t.contains("Péče o ránu."));
}

} // namespace
