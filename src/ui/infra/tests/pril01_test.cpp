// The attachment dialog: a report stored with the patient's documentation without any user action, empty
// keys stored as NULL, and a failed insert shown while nothing is stored.
#include "ui/infra/HX_U_PRIL01.h"

#include "sezeni_fixture.h"

#include <QtSql/QSqlRecord>

namespace {

using namespace hx::ui::testing;

class Priloha : public SezeniSuite {
protected:
  static TRec_MultimDok zprava() {
    TRec_MultimDok rec = VratPrazdnyRec_MultimDok();
    rec.id = QUuid::createUuid();
    rec.datum = TDateTime::fromDate(2024, 6, 1);
    rec.typObjektu = QStringLiteral("PDF");
    static const char obsah[] = "%PDF-1.7\n\x00\x01\xFF binary";
    rec.objekt = QByteArray(obsah, sizeof obsah - 1);
    rec.poznamka = QStringLiteral("Zpráva pro praktického lékaře");
    return rec;
  }
};

TEST_F(Priloha, ReportIsStoredWithoutUserActionAndEmptyKeysAsNull) {
  const TRec_MultimDok rec = zprava();
  Vytvor_HX_F_PRIL01();
  ASSERT_NE(HX_F_PRIL01, nullptr);
  EXPECT_EQ(HX_F_PRIL01->windowTitle(), QStringLiteral("Příloha - Detail"));
  EXPECT_TRUE(HX_F_PRIL01->NovaPrilohaAutomat(rec));
  EXPECT_EQ(HX_F_PRIL01->TypOperace, OperaceNovy);
  EXPECT_TRUE(HX_F_PRIL01->RezimAutomat);
  Uvolni_HX_F_PRIL01();
  EXPECT_EQ(HX_F_PRIL01, nullptr);
  EXPECT_TRUE(odpovedi.zpravy.empty());

  QSqlQuery q = sql("select pacId, pracoviste, typVazby, idVazbyInt, idVazbyGuid, puvodniObjekt, poznamkaRTF, typObjektu, "
                    "objekt, poznamka, datum from MultimDok where id = ?",
                    {rec.id.toString(QUuid::WithoutBraces)});
  ASSERT_TRUE(q.next());
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(q.isNull(i)) << q.record().fieldName(i).toStdString();
  EXPECT_EQ(q.value(7).toString(), QStringLiteral("PDF"));
  EXPECT_EQ(q.value(8).toByteArray(), rec.objekt);
  EXPECT_EQ(q.value(9).toString(), rec.poznamka);
  EXPECT_EQ(q.value(10).toDate(), QDate(2024, 6, 1));
}

TEST_F(Priloha, FilledKeysAreStoredAsGiven) {
  TRec_MultimDok rec = zprava();
  rec.pacId = 7;
  rec.pracoviste = QStringLiteral("PRAK");
  rec.typVazby = QStringLiteral("Nalezy");
  rec.idVazbyInt = 42;
  rec.idVazbyGuid = QUuid::createUuid();
  THX_F_PRIL01 dialog;
  EXPECT_TRUE(dialog.NovaPrilohaAutomat(rec));
  TRec_MultimDok ulozeny;
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select * from MultimDok where id = ?", {rec.id.toString(QUuid::WithoutBraces)}, r));
  ASSERT_TRUE(NaplnRec_MultimDok(r, ulozeny));
  EXPECT_EQ(ulozeny.pacId, 7);
  EXPECT_EQ(ulozeny.pracoviste, QStringLiteral("PRAK"));
  EXPECT_EQ(ulozeny.typVazby, QStringLiteral("Nalezy"));
  EXPECT_EQ(ulozeny.idVazbyInt, 42);
  EXPECT_EQ(ulozeny.idVazbyGuid, rec.idVazbyGuid);
}

TEST_F(Priloha, FailedInsertIsShownAndTheDialogStaysUntilClosed) {
  const TRec_MultimDok rec = zprava();
  {
    THX_F_PRIL01 prvni;
    ASSERT_TRUE(prvni.NovaPrilohaAutomat(rec));
  }
  THX_F_PRIL01 dialog;
  bool otevrenyPoChybe = false;
  QTimer hlidac;
  hlidac.setInterval(10);
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    if (odpovedi.zpravy.empty())
      return;
    hlidac.stop();
    otevrenyPoChybe = dialog.isVisible();
    dialog.Zavri();
  });
  hlidac.start();
  EXPECT_FALSE(dialog.NovaPrilohaAutomat(rec)) << "the same id again";
  EXPECT_TRUE(otevrenyPoChybe);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy[0].titulek, QStringLiteral("Příloha - Detail"));
  EXPECT_TRUE(odpovedi.zpravy[0].text.startsWith(QStringLiteral("Přílohu se nepodařilo uložit.")));
  EXPECT_EQ(pocetRadku(), 1);
}

} // namespace
