// The one table of the per-user keys: their groups, stored forms, the session's fields and defaults,
// and the user detail's options.
#include "core/session/nastaveni_uzivatele.h"

#include "core/data/HX_U_DM.h"

namespace hx::session {

namespace {

using M = MoznostiUzivatele;
using D = DruhNastaveni;

using CilLogicky = bool &(*)(THX_F_DM &);
using CilText = QString &(*)(THX_F_DM &);
using CilCislo = qint32 &(*)(THX_F_DM &);

// Makes the entry of a Boolean key. `cil` must return a reference into the data module, as the
// value read is meant to land in that field. Leaving `volba` out keeps the key away from the user
// detail: `upravujeDetail()` is then false. `druh` changes only the stored form, so
// "DigPodICAPKCS11" with `D::LogickaMinusJedna` still writes its default here as "False", not "0".
KlicNastaveni logicka(const char *klic, const char *vychozi, CilLogicky cil, bool M::*volba = nullptr,
                      D druh = D::Logicka) {
  // Aggregate initialisation follows the member order of `KlicNastaveni`, so a member put before
  // `vychozi` would shift these values. The pointers not named here stay null, which leaves one
  // accessor set per entry. `klic` and `vychozi` are kept as bare pointers, so they must point to
  // text that lives as long as the table, such as literals.
  KlicNastaveni k{klic, druh, vychozi};
  k.logicka = cil;
  k.volbaLogicka = volba;
  return k;
}

// The text counterpart of `logicka`, which also serves trimmed serial numbers and the password
// through `druh`. As `druh` comes after `volba`, a key with a special form but no option must pass
// `nullptr` in between, as the entry of `kObdobiZData` does with `logicka`.
KlicNastaveni text(const char *klic, const char *vychozi, CilText cil, QString M::*volba = nullptr, D druh = D::Text) {
  KlicNastaveni k{klic, druh, vychozi};
  k.text = cil;
  k.volbaText = volba;
  return k;
}

// Takes no option, so `upravujeDetail()` is false for an integer key. `MoznostiUzivatele` has no
// integer members, and `KlicNastaveni` has no pointer for one. The default is given as digits,
// such as "10".
KlicNastaveni cislo(const char *klic, const char *vychozi, CilCislo cil) {
  KlicNastaveni k{klic, D::Cislo, vychozi};
  k.cislo = cil;
  return k;
}

// The data module's field of a key, as a plain function the table can hold.
#define HX_L(pole) [](THX_F_DM &dm) -> bool & { return dm.pole; }
// `pole` is pasted after `dm.`, so it may be a path through a nested record. The lambda captures
// nothing, which is what lets it convert to a function pointer. The explicit reference return type
// is needed too: a deduced one would return a copy and no longer match `CilText`.
#define HX_T(pole) [](THX_F_DM &dm) -> QString & { return dm.pole; }
// The field must be exactly a `qint32`: a non-const reference cannot bind to a converted value, so
// an integer field of another width fails to compile.
#define HX_C(pole) [](THX_F_DM &dm) -> qint32 & { return dm.pole; }

} // namespace

// The key strings are the stored names and are independent of the C++ names: "AnamTiskZobNah"
// fills `AnamTiskZobrazeniNahledu`. A field can be renamed freely, but a changed key string no
// longer finds the rows saved under the old one, and those users fall back to the default.
const QList<QList<KlicNastaveni>> &SkupinyNastaveniUzivatele() {
  // Built once, on the first call, and shared by later callers. The default in an entry is the
  // session's and can differ from the initial value of the detail's option: without a row,
  // "AnamTiskPodpisu" is "True" here but false in `MoznostiUzivatele`.
  static const QList<QList<KlicNastaveni>> skupiny{
      {logicka("AnamTiskPodpisu", "True", HX_L(Rec_Param_TiskDokum.AnamTiskPodpisu), &M::AnamTiskPodpisu),
       logicka("AnamTiskZobNah", "False", HX_L(Rec_Param_TiskDokum.AnamTiskZobrazeniNahledu), &M::AnamTiskZobNah),
       logicka("AnamTiskVychTis", "True", HX_L(Rec_Param_TiskDokum.AnamTiskNaVychoziTiskarnu)),
       text("AnamTiskZvolTis", "", HX_T(Rec_Param_TiskDokum.AnamTiskZvolenaTiskarna)),
       text("AnamTiskFormA4/A5", "A4", HX_T(Rec_Param_TiskDokum.AnamTiskFormatA4A5)),
       logicka("DekTiskAnamnez", "True", HX_L(Rec_Param_TiskDokum.DekTiskAnamnez), &M::DekTiskAnamnez),
       logicka("DekTiskZadanek", "True", HX_L(Rec_Param_TiskDokum.DekTiskZadanek), &M::DekTiskZadanek),
       logicka("DekTiskReceptu", "True", HX_L(Rec_Param_TiskDokum.DekTiskReceptu), &M::DekTiskReceptu),
       logicka("DekTiskVykonu", "True", HX_L(Rec_Param_TiskDokum.DekTiskVykonu), &M::DekTiskVykonu),
       logicka("DekTiskLeku", "True", HX_L(Rec_Param_TiskDokum.DekTiskLeku), &M::DekTiskLeku),
       logicka("DekTiskPodpisu", "True", HX_L(Rec_Param_TiskDokum.DekTiskPodpisu), &M::DekTiskPodpisu),
       logicka("DekTiskZobNah", "False", HX_L(Rec_Param_TiskDokum.DekTiskZobrazeniNahledu), &M::DekTiskZobNah),
       logicka("DekTiskDuplex", "False", HX_L(Rec_Param_TiskDokum.DekTiskDuplexniTisk)),
       logicka("DekTiskVychTis", "True", HX_L(Rec_Param_TiskDokum.DekTiskNaVychoziTiskarnu)),
       text("DekTiskZvolTis", "", HX_T(Rec_Param_TiskDokum.DekTiskZvolenaTiskarna)),
       text("DekTiskFormA4/A5", "A4", HX_T(Rec_Param_TiskDokum.DekTiskFormatA4A5)),
       logicka("ZprTiskZadanek", "True", HX_L(Rec_Param_TiskDokum.ZprTiskZadanek), &M::ZprTiskZadanek),
       logicka("ZprTiskReceptu", "True", HX_L(Rec_Param_TiskDokum.ZprTiskReceptu), &M::ZprTiskReceptu),
       logicka("ZprTiskLeku", "True", HX_L(Rec_Param_TiskDokum.ZprTiskLeku), &M::ZprTiskLeku),
       logicka("ZprTiskPodpisu", "True", HX_L(Rec_Param_TiskDokum.ZprTiskPodpisu), &M::ZprTiskPodpisu),
       logicka("ZprTiskPokZprav", "False", HX_L(Rec_Param_TiskDokum.ZprTiskPokZprav), &M::ZprTiskPokZprav),
       logicka("ZprTiskZobNah", "False", HX_L(Rec_Param_TiskDokum.ZprTiskZobrazeniNahledu), &M::ZprTiskZobNah),
       logicka("ZprTiskVychTis", "True", HX_L(Rec_Param_TiskDokum.ZprTiskNaVychoziTiskarnu)),
       text("ZprTiskZvolTis", "", HX_T(Rec_Param_TiskDokum.ZprTiskZvolenaTiskarna)),
       text("ZprTiskFormA4/A5", "A4", HX_T(Rec_Param_TiskDokum.ZprTiskFormatA4A5)),
       logicka("MUDrTiskZobNah", "False", HX_L(Rec_Param_TiskDokum.MUDrTiskZobrazeniNahledu)),
       logicka("MUDrTiskVychTis", "True", HX_L(Rec_Param_TiskDokum.MUDrTiskNaVychoziTiskarnu)),
       text("MUDrTiskZvolTis", "", HX_T(Rec_Param_TiskDokum.MUDrTiskZvolenaTiskarna)),
       text("MUDrTiskFormA4/A5", "A4", HX_T(Rec_Param_TiskDokum.MUDrTiskFormatA4A5)),
       logicka("KonzVysTiskZobNah", "False", HX_L(Rec_Param_TiskDokum.KonzVysTiskZobrazeniNahledu)),
       logicka("KonzVysTiskVychTis", "True", HX_L(Rec_Param_TiskDokum.KonzVysTiskNaVychoziTiskarnu)),
       text("KonzVysTiskZvolTis", "", HX_T(Rec_Param_TiskDokum.KonzVysTiskZvolenaTiskarna)),
       text("KonzVysTiskFormA4/A5", "A5", HX_T(Rec_Param_TiskDokum.KonzVysTiskFormatA4A5))},
      {logicka("BarHodLabVys", "True", HX_L(Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys)),
       text("BarHodLabVysNormHod", "clBlack", HX_T(Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_NormHod)),
       text("BarHodLabVysMimoHod1", "clRed", HX_T(Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_MimoHod1)),
       text("BarHodLabVysMimoHod2", "clRed", HX_T(Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_MimoHod2)),
       text("BarHodLabVysMimoHod3", "clFuchsia", HX_T(Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_MimoHod3)),
       text("BarHodLabVysMimoHod4", "clFuchsia", HX_T(Rec_Param_HodnoceniLabVys.BarevneHodnoceniLabVys_MimoHod4))},
      {logicka("BarHodObj", "True", HX_L(Rec_Param_HodnoceniObjednavek.BarevneHodnoceniObjednavek)),
       text("BarHodObjMimoPracDobu", "clPurple",
            HX_T(Rec_Param_HodnoceniObjednavek.BarevneHodnoceniObjednavek_MimoPracDobu)),
       text("BarHodObjPrekryte", "clRed", HX_T(Rec_Param_HodnoceniObjednavek.BarevneHodnoceniObjednavek_Prekryte)),
       text("BarHodObjVolnyCas", "clBlue", HX_T(Rec_Param_HodnoceniObjednavek.BarevneHodnoceniObjednavek_VolnyCas)),
       text("BarHodObjOk", "clGreen", HX_T(Rec_Param_HodnoceniObjednavek.BarevneHodnoceniObjednavek_Ok))},
      {logicka("BarHodProh", "True", HX_L(Rec_Param_HodnoceniProhlidek.BarevneHodnoceniProhlidek)),
       text("BarHodProhPlanovane", "clGreen", HX_T(Rec_Param_HodnoceniProhlidek.BarevneHodnoceniProhlidek_Planovane)),
       text("BarHodProhZmeskane", "clRed", HX_T(Rec_Param_HodnoceniProhlidek.BarevneHodnoceniProhlidek_Zmeskane)),
       text("BarHodProhOk", "clBlack", HX_T(Rec_Param_HodnoceniProhlidek.BarevneHodnoceniProhlidek_Ok))},
      {logicka("BarHodOck", "True", HX_L(Rec_Param_HodnoceniOckovani.BarevneHodnoceniOckovani)),
       text("BarHodOckPlanovane", "clGreen", HX_T(Rec_Param_HodnoceniOckovani.BarevneHodnoceniOckovani_Planovane)),
       text("BarHodOckZmeskane", "clRed", HX_T(Rec_Param_HodnoceniOckovani.BarevneHodnoceniOckovani_Zmeskane)),
       text("BarHodOckOk", "clBlack", HX_T(Rec_Param_HodnoceniOckovani.BarevneHodnoceniOckovani_Ok))},
      {logicka("UctDoklPridAut", "True", HX_L(Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu), &M::UctDoklPridAut),
       logicka("UctPtatSeNaUzivatele", "False", HX_L(Rec_Param_Ucty.UctyPtatSeNaUzivatele), &M::UctPtatSeNaUzivatele),
       logicka("UctAutZakRegPopl", "True", HX_L(Rec_Param_Ucty.AutomatickyZakladatRegulacniPoplatky),
               &M::UctAutZakRegPopl),
       logicka("UctKonRegPopl", "False", HX_L(Rec_Param_Ucty.KontrolovatExistenciRegulacnichPoplatku),
               &M::UctKonRegPopl)},
      {logicka("PojKonRegVyk", "False", HX_L(Rec_Param_DokPoj.KontrolovatExistenciRegulacnichVykonu), &M::PojKonRegVyk),
       logicka("PojKonVyk", "False", HX_L(Rec_Param_DokPoj.KontrolovatExistenciVykonu), &M::PojKonVyk)},
      {logicka("DigPodAutPodepisovat", "False", HX_L(Rec_Param_DigitalniPodpis.AutomatickyPodepisovat),
               &M::DigPodAutPodepisovat),
       text("DigPodSerioveCislo", "", HX_T(Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu), &M::DigPodSerioveCislo,
            D::TextOrez),
       logicka("DigPodICAPKCS11", "False", HX_L(Rec_Param_DigitalniPodpis.Certifikat_ICA_PKSC11), &M::DigPodICAPKCS11,
               D::LogickaMinusJedna),
       text("CertPortalZPVZP", "", HX_T(Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu_PortalZP_VZP),
            &M::CertPortalZPVZP, D::TextOrez),
       text("CertPortalZPOstZP", "", HX_T(Rec_Param_DigitalniPodpis.SerioveCisloCertifikatu_PortalZP_OstZP),
            &M::CertPortalZPOstZP, D::TextOrez)},
      {logicka("ErpReceptyAut", "False", HX_L(Rec_Param_eRecept.ErpReceptyAut), &M::ErpReceptyAut),
       text("ErpUcetLekare", "", HX_T(Rec_Param_eRecept.ErpUcetLekare), &M::ErpUcetLekare),
       text("ErpHesloLekare", "", HX_T(Rec_Param_eRecept.ErpHesloLekare), &M::ErpHesloLekare, D::Heslo),
       text("ErpTelefonLekare", "", HX_T(Rec_Param_eRecept.ErpTelefonLekare), &M::ErpTelefonLekare)},
      {logicka(kObdobiZData, "True", HX_L(Rec_ProvozniParam.ObdZpracSystem), nullptr, D::LogickaMinusJedna)},
      {cislo(kToleranceVzad, "10", HX_C(Rec_CasoveTolerance.CasovaToleranceZaznamuVzad)),
       cislo(kToleranceVpred, "10", HX_C(Rec_CasoveTolerance.CasovaToleranceZaznamuVpred))},
  };
  // The table is static, so references to its groups and entries stay valid after the call.
  return skupiny;
}

// Keeps the table's order. With `jenDetail` the result can be empty: the colour groups, the period
// mode and the tolerances name no option, so a caller must expect a group without names.
QStringList NazvyKlicu(const QList<KlicNastaveni> &skupina, bool jenDetail) {
  QStringList out;
  // In the first group, `jenDetail` keeps "AnamTiskPodpisu" and "AnamTiskZobNah", skips the three
  // printer and paper keys after them and goes on with "DekTiskAnamnez".
  for (const KlicNastaveni &k : skupina)
    if (!jenDetail || k.upravujeDetail())
      out << k.nazev();
  return out;
}

// The result agrees with the table's defaults for every key that names an option. A new option
// whose table default is "True" needs a true initial value or a place in the list below to keep
// that so.
MoznostiUzivatele MoznostiUzivatele::proNovehoUzivatele() {
  MoznostiUzivatele m;
  // Only options that start as false but are preset to true are listed. `UctDoklPridAut` and
  // `UctAutZakRegPopl` are true from their initialisers, and the rest stay false or empty.
  for (bool M::*b : {&M::AnamTiskPodpisu, &M::DekTiskAnamnez, &M::DekTiskZadanek, &M::DekTiskReceptu, &M::DekTiskVykonu,
                     &M::DekTiskLeku, &M::DekTiskPodpisu, &M::ZprTiskZadanek, &M::ZprTiskReceptu, &M::ZprTiskLeku,
                     &M::ZprTiskPodpisu})
    m.*b = true;
  return m;
}

} // namespace hx::session
