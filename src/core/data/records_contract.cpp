// Contract, price and limit codebook records and their loaders with the fallback chains.
#include "core/data/records_contract.h"

#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(CisSmluvniKody, "CisSmluvniKody", TRec_CisSmluvniKody_FIELDS)
HX_RECORD_INFO(CisSmluvniVykony, "CisSmluvniVykony", TRec_CisSmluvniVykony_FIELDS)
HX_RECORD_INFO(CisVykonyVazby, "CisVykonyVazby", TRec_CisVykonyVazby_FIELDS)
HX_RECORD_INFO(CisZastupciKodu, "CisZastupciKodu", TRec_CisZastupciKodu_FIELDS)
HX_RECORD_INFO(CisZastupciKoduPolozky, "CisZastupciKoduPolozky", TRec_CisZastupciKoduPolozky_FIELDS)
HX_RECORD_INFO(CisSvatky, "CisSvatky", TRec_CisSvatky_FIELDS)
HX_RECORD_INFO(CisSazbyDOP, "CisSazbyDop", TRec_CisSazbyDOP_FIELDS)
HX_RECORD_INFO(CisOmezeniFrekvence, "CisOmezeniFrekvence", TRec_CisOmezeniFrekvence_FIELDS)
HX_RECORD_INFO(CisOmezeniFrekvView, "V_CisOmezeniFrekvence", TRec_CisOmezeniFrekvView_FIELDS)
HX_RECORD_INFO(CisMaterial, "CisMaterial", TRec_CisMaterial_FIELDS)
HX_RECORD_INFO(Cenik, "Cenik", TRec_Cenik_FIELDS)
HX_RECORD_INFO(CenikoveSkupiny, "CenikoveSkupiny", TRec_CenikoveSkupiny_FIELDS)
HX_RECORD_INFO(Kalkulace, "Kalkulace", TRec_Kalkulace_FIELDS)
HX_RECORD_INFO(KPolozky, "KalkulacePolozky", TRec_KPolozky_FIELDS)

using hx::data::Podminka;
using hx::data::Podminky;

namespace {

/// The column equals the text. An empty text is written into the condition, as a null QString would bind
/// as NULL and match nothing.
Podminka rovnoText(const QString &sloupec, const QString &hodnota) {
  if (!hodnota.isEmpty())
    return Podminka::rovno(sloupec, hodnota);
  Podminka p = Podminka::prazdne(sloupec); // checks the name
  p.sql = sloupec + QStringLiteral(" = ''");
  return p;
}

/// The column equals the value, or is empty: a row for one insurer or for all of them. The column name is
/// the program's own.
Podminka rovnoNeboPrazdne(const QString &sloupec, const QString &hodnota) {
  if (hodnota.isEmpty())
    return Podminka::prazdne(sloupec);
  return {QStringLiteral("coalesce(%1, '') = ? or coalesce(%1, '') = ''").arg(sloupec), {hodnota}};
}

/// One key of a step of a fallback chain: the column equals the record's value, or it is empty. A record
/// without the value meets an empty text in a matching step and NULL only in an empty one.
Podminka klic(const QString &sloupec, const QString &hodnota, bool shoda) {
  return shoda ? rovnoText(sloupec, hodnota) : Podminka::prazdne(sloupec);
}

QString guid(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

enum class Krok { Nalezen, Nic, Chyba };

/// One step of a chain: the first row of the table that meets the conditions, filled into a fresh record
/// that replaces `rec` only when every value converted. A value that does not convert ends the chain.
template <class Rec>
Krok nactiKrok(const QString &tabulka, const Podminky &podminky, Rec &rec,
               bool (*naplnit)(const QSqlRecord &, Rec &)) {
  QSqlRecord radek;
  if (!hx::data::prvniRadekTabulky(hx::data::spojeniNacitani(), tabulka, podminky, radek))
    return Krok::Nic;
  Rec novy;
  if (!naplnit(radek, novy))
    return Krok::Chyba;
  rec = novy;
  return Krok::Nalezen;
}

} // namespace

bool NaplnRec_CisSvatky(const QSqlRecord &row, TRec_CisSvatky &rec) {
  if (!hx::data::NaplnRec(row, rec))
    return false;
  rec.datum = rec.datum.datePart();
  return true;
}

bool NactiRec_CisSmluvniKody(TRec_CisSmluvniKody &rec) {
  const Podminky spolecne{rovnoNeboPrazdne(QStringLiteral("kodPoj"), rec.kodPoj),
                          Podminka::rovno(QStringLiteral("typkod"), rec.typKod),
                          Podminka::rovno(QStringLiteral("kod"), rec.kod)};
  auto krok = [&](bool icp, bool odb, bool stred) {
    Podminky p = spolecne;
    p << klic(QStringLiteral("icp"), rec.icp, icp) << klic(QStringLiteral("odb"), rec.odb, odb)
      << klic(QStringLiteral("stred"), rec.stred, stred);
    return p;
  };
  if (hx::data::jeIntervalovyRezim(rec.datz, rec.datu)) {
    // The first combination with any row decides, even when its rows leave a gap that a more general
    // combination would cover.
    static constexpr bool kroky[4][3] = {{true, true, true}, {false, true, true}, {false, true, false},
                                         {false, false, false}};
    for (const auto &k : kroky) {
      const QList<TRec_Platnost> platnosti = hx::data::platnostiVIntervalu(
          hx::data::spojeniNacitani(), QStringLiteral("CisSmluvniKody"), krok(k[0], k[1], k[2]), rec.datz, rec.datu);
      if (!platnosti.isEmpty())
        return hx::data::jeSouvislaPlatnost(platnosti, rec.datz, rec.datu);
    }
    return false;
  }
  static constexpr bool kroky[7][3] = {{true, true, true},  {false, true, true}, {true, false, true},
                                       {true, true, false}, {true, false, false}, {false, true, false},
                                       {false, false, false}};
  for (const auto &k : kroky) {
    Podminky p = krok(k[0], k[1], k[2]);
    p << Podminka::platnaKeDni(rec.datz);
    const Krok vysledek = nactiKrok(QStringLiteral("CisSmluvniKody"), p, rec, &NaplnRec_CisSmluvniKody);
    if (vysledek != Krok::Nic)
      return vysledek == Krok::Nalezen;
  }
  return false;
}

bool NactiRec_CisSmluvniVykony(TRec_CisSmluvniVykony &rec) {
  // Without an insurer only the rows for all insurers qualify.
  return hx::data::nactiRecPlatnost(
      rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod), rovnoNeboPrazdne(QStringLiteral("kodPoj"), rec.kodPoj)});
}

bool NactiRec_CisZastupciKodu_Id(TRec_CisZastupciKodu &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("id"), guid(rec.id))});
}

bool NactiRec_CisSvatky(TRec_CisSvatky &rec) {
  // A day is found whatever time of day was stored with it.
  return nactiKrok(QStringLiteral("CisSvatky"),
                   {Podminka::platnaKeDni(rec.datum, QStringLiteral("datum"), QStringLiteral("datum"))}, rec,
                   &NaplnRec_CisSvatky) == Krok::Nalezen;
}

bool NactiRec_CisSazbyDOP(TRec_CisSazbyDOP &rec) {
  static constexpr bool kroky[4][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto &k : kroky) {
    const Podminky p{Podminka::rovno(QStringLiteral("kodDop"), rec.kodDop),
                     rovnoNeboPrazdne(QStringLiteral("kodPoj"), rec.kodPoj), klic(QStringLiteral("icp"), rec.icp, k[0]),
                     klic(QStringLiteral("stred"), rec.stred, k[1]), Podminka::platnaKeDni(rec.datz)};
    const Krok vysledek = nactiKrok(QStringLiteral("CisSazbyDop"), p, rec, &NaplnRec_CisSazbyDOP);
    if (vysledek != Krok::Nic)
      return vysledek == Krok::Nalezen;
  }
  return false;
}

bool NactiRec_CisOmezeniFrekvence(TRec_CisOmezeniFrekvence &rec) {
  return hx::data::nactiRec(
      rec, {Podminka::rovno(QStringLiteral("typKod"), rec.typKod), Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisMaterial(TRec_CisMaterial &rec) {
  return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_Cenik(TRec_Cenik &rec) {
  // A NULL kind is the kind without a code list, as an empty one.
  const Podminka typ = rec.typ.isEmpty() ? Podminka::prazdne(QStringLiteral("typ"))
                                         : Podminka::rovno(QStringLiteral("typ"), rec.typ);
  const Podminka varianta = rec.kodVar.isEmpty() ? Podminka::prazdne(QStringLiteral("kodVar"))
                                                 : Podminka::rovno(QStringLiteral("kodVar"), rec.kodVar);
  return hx::data::nactiRec(
      rec, {typ, Podminka::rovno(QStringLiteral("kod"), rec.kod), varianta, Podminka::platnaKeDni(rec.datz)});
}

bool NactiRec_CenikoveSkupiny_Id(TRec_CenikoveSkupiny &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("id"), guid(rec.id))});
}

namespace hx::data {

QList<const RecordInfo *> recordsContract() {
  return {&TRec_CisSmluvniKody::recordInfo(),      &TRec_CisSmluvniVykony::recordInfo(),
          &TRec_CisVykonyVazby::recordInfo(),      &TRec_CisZastupciKodu::recordInfo(),
          &TRec_CisZastupciKoduPolozky::recordInfo(), &TRec_CisSvatky::recordInfo(),
          &TRec_CisSazbyDOP::recordInfo(),         &TRec_CisOmezeniFrekvence::recordInfo(),
          &TRec_CisOmezeniFrekvView::recordInfo(), &TRec_CisMaterial::recordInfo(),
          &TRec_Cenik::recordInfo(),               &TRec_CenikoveSkupiny::recordInfo(),
          &TRec_Kalkulace::recordInfo(),           &TRec_KPolozky::recordInfo()};
}

} // namespace hx::data
