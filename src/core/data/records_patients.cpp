// Patient records, the loaders of patient rows by key and date, and the patient dependency check.
#include "core/data/records_patients.h"

#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/HX_U_FCE_Tabulky.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(Kartoteka, "Kartoteka", TRec_Kartoteka_FIELDS)
HX_RECORD_INFO(KartotekaEvidence, "KartotekaEvidence", TRec_KartotekaEvidence_FIELDS)
HX_RECORD_INFO(KartotekaPojisteni, "KartotekaPojisteni", TRec_KartotekaPojisteni_FIELDS)
HX_RECORD_INFO(KartotekaRegistrace, "KartotekaRegistrace", TRec_KartotekaRegistrace_FIELDS)
HX_RECORD_INFO(Cekarna, "Cekarna", TRec_Cekarna_FIELDS)
HX_RECORD_INFO(CekarnaKartoteka, "V_CekarnaKartoteka", TRec_CekarnaKartoteka_FIELDS)

using hx::data::Podminka;

// The loaders fill a fresh record and copy it only when every value converted: a row that cannot be
// read whole is reported as not read, never as a partly filled record.

bool NactiRec_Kartoteka_Id(qint32 id, TRec_Kartoteka &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("id"), id)});
}

bool NactiRec_KartotekaRegistrace(TRec_KartotekaRegistrace &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("pacId"), rec.pacId),
                                  Podminka::rovno(QStringLiteral("kodReg"), rec.kodReg),
                                  Podminka::platnaKeDni(rec.datz)});
}

bool NactiRec_KartotekaPojisteni(TRec_KartotekaPojisteni &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("pacId"), rec.pacId),
                                  Podminka::platnaKeDni(rec.datz)});
}

bool KontrolaZavislostiPacienta(const TRec_Kartoteka &rec, QStringList &tabulky) {
  bool zavisly = false;
  // Every table is asked, so that the user learns all of them at once.
  for (const QString &tabulka : hx::data::tabulkyZavislostiPacienta()) {
    if (!ExistujeZaznamCislo(QStringLiteral("pacId"), rec.id, tabulka))
      continue;
    zavisly = true;
    const QString nazev = ZjistiNazevTabulky(tabulka);
    if (!nazev.isEmpty())
      tabulky << nazev;
  }
  return zavisly;
}

namespace hx::data {

const QStringList &tabulkyZavislostiPacienta() {
  static const QStringList tabulky{
      QStringLiteral("Nalezy"),         QStringLiteral("Dekursy"),          QStringLiteral("Anamnezy"),
      QStringLiteral("Recepty"),        QStringLiteral("Zadanky"),          QStringLiteral("PojDoklady"),
      QStringLiteral("ElKomOut"),       QStringLiteral("Dispenzarizace"),   QStringLiteral("MultimDok"),
      QStringLiteral("LabHlav"),        QStringLiteral("Ucty"),             QStringLiteral("KonzZpravy"),
      QStringLiteral("ProtetickeStitky"), QStringLiteral("Neschopenky"),    QStringLiteral("Objednavky"),
      QStringLiteral("Ockovani"),       QStringLiteral("Prohlidky"),
      // The tables below hold the patient's key as well; deleting him past them would leave their rows
      // pointing at no one.
      QStringLiteral("Cekarna"),        QStringLiteral("SMSKomunikace"),    QStringLiteral("Statistika"),
      QStringLiteral("Poznamky"),       QStringLiteral("ElZadanky"),        QStringLiteral("VykazyJizdJizdy")};
  return tabulky;
}

QList<const RecordInfo *> recordsPatients() {
  return {&TRec_Kartoteka::recordInfo(),           &TRec_KartotekaEvidence::recordInfo(),
          &TRec_KartotekaPojisteni::recordInfo(),  &TRec_KartotekaRegistrace::recordInfo(),
          &TRec_Cekarna::recordInfo(),             &TRec_CekarnaKartoteka::recordInfo()};
}

} // namespace hx::data
