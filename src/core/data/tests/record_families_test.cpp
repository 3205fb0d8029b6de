// Every record of the patient, clinical, prescription, request, message, document, line and economic
// families against its table: a row with a value in every column comes back whole through the filler.
#include "core/data/records_clinical.h"
#include "core/data/records_documents.h"
#include "core/data/records_invoices.h"
#include "core/data/records_lines.h"
#include "core/data/records_messages.h"
#include "core/data/records_patients.h"
#include "core/data/records_prescriptions.h"
#include "core/data/records_requests.h"

#include "records_fixture.h"

namespace {

struct Sloupec {
  QString typ;
  int delka = 0;
  bool povinny = false;
};

class RodinyZaznamu : public hx::testing::ZaznamySuite {
protected:
  QMap<QString, Sloupec> sloupce(const QString &tabulka) {
    QMap<QString, Sloupec> s;
    QSqlQuery q = hx::data::spust(dm.ADO_Spojeni(),
                                  "select column_name, data_type, coalesce(character_maximum_length, 0), "
                                  "is_nullable = 'NO' and column_default is null and is_identity = 'NO' "
                                  "from information_schema.columns where table_name = lower(?)",
                                  {tabulka});
    while (q.next())
      s.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toInt(), q.value(3).toBool()});
    return s;
  }

  // A value that fills the column and differs from the member's empty value.
  static QVariant hodnota(const Sloupec &s) {
    if (s.typ == "smallint")
      return 7;
    if (s.typ == "integer")
      return 123456;
    if (s.typ == "bigint")
      return qint64(5000000000LL);
    if (s.typ == "numeric")
      return QStringLiteral("1975");
    if (s.typ == "double precision")
      return 12.5;
    if (s.typ.startsWith("timestamp"))
      return QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15, 678));
    if (s.typ == "uuid")
      return QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (s.typ == "bytea")
      return QByteArray("\x00\xff\\rtf1\x10", 8);
    const QString text = QStringLiteral("Příliš žluťoučký kůň");
    return s.delka > 0 ? text.left(s.delka) : text;
  }
  static QVariant penize(const Sloupec &s) { return s.typ == "numeric" ? QVariant(QStringLiteral("1234.5678")) : hodnota(s); }

  // Inserts a row with a value in every column of the record (and in every other required column), reads
  // it back with the record's filler and compares every member with what was stored.
  template <class Rec> void overZaznam() {
    const hx::data::RecordInfo &info = Rec::recordInfo();
    const QString tabulka = QString::fromLatin1(info.tableName);
    SCOPED_TRACE(info.recordName);
    const QMap<QString, Sloupec> s = sloupce(tabulka);
    ASSERT_FALSE(s.isEmpty()) << "no table " << tabulka.toStdString();
    QStringList nazvy;
    QVariantList hodnoty;
    Rec ocekavany{};
    for (const hx::data::FieldInfo &f : info) {
      if (!f.column)
        continue;
      const QString nazev = QString::fromLatin1(f.name).toLower();
      ASSERT_TRUE(s.contains(nazev)) << "no column " << f.name;
      const QVariant v = f.type == hx::data::FieldType::Currency ? penize(s[nazev]) : hodnota(s[nazev]);
      ASSERT_TRUE(hx::data::assignField(f.type, f.member(&ocekavany), v)) << f.name;
      nazvy << nazev;
      hodnoty << v;
    }
    for (auto it = s.cbegin(); it != s.cend(); ++it)
      if (it->povinny && !nazvy.contains(it.key())) {
        nazvy << it.key();
        hodnoty << hodnota(*it);
      }
    sql("delete from " + tabulka);
    sql(QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(tabulka, nazvy.join(", "), QStringList(nazvy.size(), "?").join(", ")),
        hodnoty);

    Rec rec{};
    ASSERT_TRUE(hx::data::NaplnRec(radek("select * from " + tabulka), rec)) << "the filler refused the row";
    for (const hx::data::FieldInfo &f : info) {
      // A member without a column stays empty: the table's own row does not carry it.
      EXPECT_EQ(hx::data::fieldValue(f.type, f.constMember(&rec)), hx::data::fieldValue(f.type, f.constMember(&ocekavany)))
          << f.name;
    }
    probrane << &info;
  }
  template <class... Rec> void vsechny() { (overZaznam<Rec>(), ...); }

  QList<const hx::data::RecordInfo *> probrane;
};

TEST_F(RodinyZaznamu, EveryRecordReadsItsTableRowWhole) {
  // Parent rows are not what this test is about: foreign keys are left unchecked while it inserts.
  sql("set session_replication_role = replica");
  vsechny<TRec_Kartoteka, TRec_KartotekaEvidence, TRec_KartotekaPojisteni, TRec_KartotekaRegistrace, TRec_Cekarna>();
  vsechny<TRec_Nalezy, TRec_NalezyDiagnozy, TRec_NalezyUkony, TRec_Dekursy, TRec_Anamnezy, TRec_AnamnezyDiagnozy,
          TRec_MultimDok, TRec_Dispenzarizace, TRec_Poznamky, TRec_Vzory, TRec_Magistr>();
  vsechny<TRec_Recepty, TRec_ReceptyCisla, TRec_ReceptyLeky, TRec_LogErp, TRec_PozitivniListy>();
  vsechny<TRec_ElZadanky, TRec_ElZadankyCisla, TRec_ElZadankyPolozky, TRec_Zadanky>();
  vsechny<TRec_ElKomOut, TRec_ElKomIn, TRec_SMSKomunikace>();
  vsechny<TRec_PojDoklady, TRec_PojVykony, TRec_PojLeciva, TRec_PojDiagnozy, TRec_PojNahrady, TRec_PojDavky>();
  vsechny<TRec_Faktury, TRec_FakturyPolozky, TRec_Podani, TRec_PodaniPolozky, TRec_PodaniPolozkyOdpoved, TRec_Ucty,
          TRec_UctyDoklady, TRec_UctyPolozky, TRec_UctyDokladyPolozky, TRec_VykazyJizd, TRec_VykazyJizdJizdy,
          TRec_TiskoveSablony, TRec_ProtChyby>();
  sql("set session_replication_role = origin");

  // Every listed record of a table was checked; the others read views or joins.
  QList<const hx::data::RecordInfo *> vypsane;
  vypsane << hx::data::recordsPatients() << hx::data::recordsClinical() << hx::data::recordsPrescriptions()
          << hx::data::recordsRequests() << hx::data::recordsMessages() << hx::data::recordsDocuments()
          << hx::data::recordsLines() << hx::data::recordsInvoices();
  for (const hx::data::RecordInfo *info : vypsane) {
    const QString tabulka = QString::fromLatin1(info->tableName);
    if (!tabulka.isEmpty() && !tabulka.startsWith("V_")) {
      EXPECT_TRUE(probrane.contains(info)) << info->recordName;
    }
  }
}

} // namespace
