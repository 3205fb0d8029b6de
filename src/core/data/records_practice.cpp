// Column lists of the practice codebook records and their loaders.
#include "core/data/records_practice.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlRecord>

HX_RECORD_INFO(CisDruhPojisteni, "CisDruhPojisteni", TRec_CisDruhPojisteni_FIELDS)
HX_RECORD_INFO(CisMeny, "CisMeny", TRec_CisMeny_FIELDS)
HX_RECORD_INFO(CisVar, "CisStrediska", TRec_CisVar_FIELDS)
HX_RECORD_INFO(CisPSym, "CisPomocneSymboly", TRec_CisPSym_FIELDS)
HX_RECORD_INFO(CisPrac, "CisPracoviste", TRec_CisPrac_FIELDS)
HX_RECORD_INFO(CisOrd, "CisOrdinace", TRec_CisOrd_FIELDS)
HX_RECORD_INFO(CisLab, "CisLaboratore", TRec_CisLab_FIELDS)
HX_RECORD_INFO(CisObjednaciKnihy, "CisObjednaciKnihy", TRec_CisObjednaciKnihy_FIELDS)
HX_RECORD_INFO(CisCek, "CisCekarny", TRec_CisCek_FIELDS)
HX_RECORD_INFO(CisDispSkup, "CisDispenzarniSkupiny", TRec_CisDispSkup_FIELDS)
HX_RECORD_INFO(CisStatSkup, "CisStatistickeSkupiny", TRec_CisStatSkup_FIELDS)
HX_RECORD_INFO(CisSkupPac, "CisSkupinyPacientu", TRec_CisSkupPac_FIELDS)
HX_RECORD_INFO(CisZad, "CisZadatele", TRec_CisZad_FIELDS)
HX_RECORD_INFO(CisPoj, "CisPojistovny", TRec_CisPoj_FIELDS)
HX_RECORD_INFO(CisSaz, "CisSazby", TRec_CisSaz_FIELDS)
HX_RECORD_INFO(CisProvize, "CisProvize", TRec_CisProvize_FIELDS)
HX_RECORD_INFO(CisProvizniStupne, "CisProvizniStupne", TRec_CisProvizniStupne_FIELDS)
HX_RECORD_INFO(CisOpravneni, "CisOpravneni", TRec_CisOpravneni_FIELDS)
HX_RECORD_INFO(CisSkupinyOpravneni, "CisSkupinyOpravneni", TRec_CisSkupinyOpravneni_FIELDS)
HX_RECORD_INFO(CisOpravneniSkupin, "CisOpravneniSkupin", TRec_CisOpravneniSkupin_FIELDS)
HX_RECORD_INFO(UsersVychoziNastaveniFormularu, "UsersVychoziNastaveniFormularu",
               TRec_UsersVychoziNastaveniFormularu_FIELDS)
HX_RECORD_INFO(CisCertifikaty, "CisCertifikaty", TRec_CisCertifikaty_FIELDS)
HX_RECORD_INFO(UsersIZipKlice, "UsersIZipKlice", TRec_UsersIZipKlice_FIELDS)

// A member of a nested record, filled from a column of its own name.
#define HX_NESTED_COLUMN(type, outer, inner, column)                                                     \
  ::hx::data::FieldInfo{column, ::hx::data::FieldTypeOf<type>::value, true,                             \
                        [](void *r) -> void * { return &static_cast<Self *>(r)->outer.inner; },         \
                        [](const void *r) -> const void * { return &static_cast<const Self *>(r)->outer.inner; }},

const hx::data::RecordInfo &TRec_CisLek::recordInfo() {
  using Self = TRec_CisLek;
  static const hx::data::FieldInfo fields[] = {
      HX_RECORD_COLUMN(qint32, id) HX_RECORD_COLUMN(QString, kod_icl) HX_RECORD_COLUMN(TDateTime, datz)
      HX_RECORD_COLUMN(TDateTime, datu) HX_RECORD_COLUMN(QString, kod_icz) HX_RECORD_COLUMN(QString, naz)
      HX_RECORD_COLUMN(QString, kod_odb) HX_RECORD_COLUMN(QString, kod_var) HX_RECORD_COLUMN(QString, registrator)
      HX_RECORD_COLUMN(bool, kapitace) HX_RECORD_COLUMN(double, uvazek) HX_RECORD_COLUMN(QString, vychoziKodDop)
      HX_RECORD_COLUMN(QString, pracoviste) HX_RECORD_COLUMN(QString, ordinace) HX_RECORD_COLUMN(QString, psymbol)
      HX_RECORD_COLUMN(QString, telefon)
      HX_NESTED_COLUMN(QString, eRecept, eRpPrijmeni, "eRpPrijmeni")
      HX_NESTED_COLUMN(QString, eRecept, eRpJmena, "eRpJmena")
      HX_NESTED_COLUMN(QString, eRecept, eRpTitulPred, "eRpTitulPred")
      HX_NESTED_COLUMN(QString, eRecept, eRpTitulZa, "eRpTitulZa")
      HX_NESTED_COLUMN(QString, eRecept, eRpTelefon, "eRpTelefon")
      HX_RECORD_COLUMN(QString, specPreOme)};
  static const hx::data::RecordInfo info{"TRec_CisLek", "CisLekari", fields, std::size(fields)};
  return info;
}

const hx::data::RecordInfo &TRec_CisUzi::recordInfo() {
  using Self = TRec_CisUzi;
  static const hx::data::FieldInfo fields[] = {
      HX_RECORD_COLUMN(qint32, UserID) HX_RECORD_COLUMN_N(QUuid, UserIDGuid, "UserIdGuid")
      HX_RECORD_COLUMN(QString, prijmeni) HX_RECORD_COLUMN(QString, jmeno) HX_RECORD_COLUMN(QString, titul)
      HX_RECORD_COLUMN(QString, titulZa) HX_RECORD_COLUMN(QString, UserName) HX_RECORD_COLUMN(QString, Password)
      HX_RECORD_COLUMN(QString, tel) HX_RECORD_COLUMN(QString, email) HX_RECORD_COLUMN(QString, podpis)
      HX_RECORD_COLUMN(bool, elKom) HX_RECORD_COLUMN(QString, komEmail) HX_RECORD_COLUMN(QString, komUserName)
      HX_RECORD_COLUMN(QString, komPassword) HX_RECORD_COLUMN(QString, komPOP3) HX_RECORD_COLUMN(QString, komSMTP)
      HX_NESTED_COLUMN(bool, iZip, iZip, "iZip")
      HX_NESTED_COLUMN(QString, iZip, idcZp, "iZipIdcZp")
      HX_NESTED_COLUMN(QString, iZip, pristHeslo, "iZipPristHeslo")
      HX_NESTED_COLUMN(QString, iZip, osobniHeslo, "iZipOsobniHeslo")
      HX_RECORD_COLUMN(QString, okruh_MUDR) HX_RECORD_COLUMN(bool, duplicitniLogin)
      HX_RECORD_COLUMN(bool, zablokovany) HX_RECORD_COLUMN(bool, kontrolaOpravneni)};
  static const hx::data::RecordInfo info{"TRec_CisUzi", "Users", fields, std::size(fields)};
  return info;
}

using hx::data::Podminka;

bool NactiRec_CisDruhPojisteni(TRec_CisDruhPojisteni &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("druhPojisteni"), rec.druhPojisteni)});
}

bool NactiRec_CisMeny(TRec_CisMeny &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kodMeny"), rec.kodMeny)});
}

bool NactiRec_CisVar(TRec_CisVar &rec) {
  return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisPSym(TRec_CisPSym &rec) {
  return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisOpravneni(TRec_CisOpravneni &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisUzi(TRec_CisUzi &rec) {
  if (!HX_F_DM)
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  const hx::data::VypujceneSpojeni spojeni;
  hx::data::Transakce t(spojeni.db());
  const bool nalezeno =
      hx::data::nactiRec(spojeni.db(), rec, {Podminka::rovno(QStringLiteral("UserName"), rec.UserName)});
  t.commit();
  return nalezeno;
}

bool NactiRec_CisCertifikaty_SN(TRec_CisCertifikaty &rec) {
  // The serial number is compared as the caller passed it with the stored one upper-cased by the server.
  return hx::data::nactiRec(rec, {Podminka{QStringLiteral("upper(sn) = ?"), {rec.sn}}},
                            QStringLiteral("platnostDo desc"));
}

bool NactiRec_CisPrac(TRec_CisPrac &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisOrd(TRec_CisOrd &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisObjednaciKnihy(TRec_CisObjednaciKnihy &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisObjednaciKnihy_Id(TRec_CisObjednaciKnihy &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("id"), rec.id.toString(QUuid::WithoutBraces))});
}

bool NactiRec_CisLab(TRec_CisLab &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisCek(TRec_CisCek &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisDispSkup(TRec_CisDispSkup &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisStatSkup(TRec_CisStatSkup &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kod"), rec.kod)});
}

bool NactiRec_CisSkupPac(TRec_CisSkupPac &rec) {
  hx::data::Podminky podminky{Podminka::rovno(QStringLiteral("kod"), rec.kod)};
  if (!rec.pracoviste.isEmpty())
    podminky << Podminka::rovno(QStringLiteral("pracoviste"), rec.pracoviste);
  return hx::data::nactiRec(rec, podminky);
}

bool NactiRec_CisLek(TRec_CisLek &rec) {
  return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod_icl"), rec.kod_icl)});
}

bool NactiRec_CisLek_ICZ(TRec_CisLek &rec) {
  if (!hx::data::jeIntervalovyRezim(rec.datz, rec.datu))
    return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod_icz"), rec.kod_icz)});
  // The editors ask whether the facility itself exists over the interval: its own rows, whose IČL is the IČZ.
  const auto platnosti = hx::data::platnostiVIntervalu(
      hx::data::spojeniNacitani(), QStringLiteral("CisLekari"),
      {Podminka::rovno(QStringLiteral("kod_icl"), rec.kod_icz), Podminka::rovno(QStringLiteral("kod_icz"), rec.kod_icz)},
      rec.datz, rec.datu);
  return hx::data::jeSouvislaPlatnost(platnosti, rec.datz, rec.datu);
}

bool NactiRec_CisPoj(TRec_CisPoj &rec) {
  return hx::data::nactiRec(rec, {Podminka::rovno(QStringLiteral("kodpoj"), rec.kodpoj)});
}

bool NactiRec_CisPoj_Vychozi(TRec_CisPoj &rec) {
  return hx::data::nactiRec(rec, {Podminka{QStringLiteral("vychoziPojistovna = 1"), {}}}, QStringLiteral("kodpoj"));
}

bool NactiRec_CisSaz(TRec_CisSaz &rec) {
  const auto lekar = Podminka::rovno(QStringLiteral("kod_icl"), rec.kod_icl);
  const auto odbornost = Podminka::rovno(QStringLiteral("kod_odb"), rec.kod_odb);
  const auto kazdyLekar = Podminka::prazdne(QStringLiteral("kod_icl"));
  const auto kazdaOdbornost = Podminka::prazdne(QStringLiteral("kod_odb"));
  // The most specific rate first: the doctor's for the specialty, the doctor's for all specialties, the
  // specialty's for all doctors, the insurer's for all.
  const Podminka kroky[][2] = {
      {lekar, odbornost}, {lekar, kazdaOdbornost}, {kazdyLekar, odbornost}, {kazdyLekar, kazdaOdbornost}};
  const QSqlDatabase db = hx::data::spojeniNacitani();
  for (const auto &krok : kroky) {
    hx::data::Podminky podminky{Podminka::rovno(QStringLiteral("kod_poj"), rec.kod_poj),
                                Podminka::platnaKeDni(rec.datz)};
    podminky << krok[0] << krok[1];
    QSqlRecord radek;
    if (!hx::data::prvniRadekTabulky(db, QStringLiteral("CisSazby"), podminky, radek))
      continue;
    TRec_CisSaz novy;
    if (!NaplnRec_CisSaz(radek, novy))
      return false;
    rec = novy;
    return true;
  }
  return false;
}

bool NactiRec_CisZad(TRec_CisZad &rec) {
  if (hx::data::jeIntervalovyRezim(rec.datz, rec.datu))
    return false;
  return hx::data::nactiRecPlatnost(rec, {Podminka::rovno(QStringLiteral("kod_icl"), rec.kod_icl)});
}

bool KontrolaPouzitiStrediska(TRec_CisVar rec, QStringList &tabulky) {
  QSqlRecord radek;
  const bool pouzito = hx::data::prvniRadekTabulky(
      hx::data::spojeniNacitani(), QStringLiteral("CisLekari"),
      {Podminka::rovno(QStringLiteral("kod_var"), rec.kod),
       Podminka{QStringLiteral("datz <= ? and datu >= ?"),
                {hx::data::konecDneSql(rec.datz), hx::data::zacatekDneSql(rec.datu)}}},
      radek);
  if (!pouzito)
    return false;
  const QString titulek = ZjistiNazevTabulky(QStringLiteral("CisLekari"));
  if (!titulek.isEmpty())
    tabulky << titulek;
  return true;
}

namespace hx::data {

QList<const RecordInfo *> recordsPractice() {
  return {&TRec_CisDruhPojisteni::recordInfo(),
          &TRec_CisMeny::recordInfo(),
          &TRec_CisVar::recordInfo(),
          &TRec_CisPSym::recordInfo(),
          &TRec_CisPrac::recordInfo(),
          &TRec_CisOrd::recordInfo(),
          &TRec_CisLab::recordInfo(),
          &TRec_CisObjednaciKnihy::recordInfo(),
          &TRec_CisCek::recordInfo(),
          &TRec_CisDispSkup::recordInfo(),
          &TRec_CisStatSkup::recordInfo(),
          &TRec_CisSkupPac::recordInfo(),
          &TRec_CisLek::recordInfo(),
          &TRec_CisZad::recordInfo(),
          &TRec_CisPoj::recordInfo(),
          &TRec_CisSaz::recordInfo(),
          &TRec_CisProvize::recordInfo(),
          &TRec_CisProvizniStupne::recordInfo(),
          &TRec_CisUzi::recordInfo(),
          &TRec_CisOpravneni::recordInfo(),
          &TRec_CisSkupinyOpravneni::recordInfo(),
          &TRec_CisOpravneniSkupin::recordInfo(),
          &TRec_UsersVychoziNastaveniFormularu::recordInfo(),
          &TRec_CisCertifikaty::recordInfo(),
          &TRec_UsersIZipKlice::recordInfo()};
}

} // namespace hx::data
