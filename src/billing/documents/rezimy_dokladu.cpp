// The action matrix and the editable boxes of the document editor by type, mode and hosting.
#include "billing/documents/rezimy_dokladu.h"

#include "billing/documents/model_dokladu.h"

namespace hx::doklady {

// The match is exact and case-sensitive, so an empty type, or a drug document's own type such as
// "03", gives false; callers must pass the type of the whole document.
bool maPrepnuti(const QString &typdok) {
  return typdok == QLatin1String("01") || typdok == QLatin1String("01s") || typdok == QLatin1String("06");
}

namespace {

// The values fill `AkceRadku` by position: novy, oprava, zruseni, ulozeni, zpet. A new line can
// always be started while browsing, correcting or deleting needs an existing line, and saving or
// going back belongs to line edit. Reordering the struct's fields would silently change what is
// enabled here.
AkceRadku akceProhlizeni(bool maRadky) { return {true, maRadky, maRadky, false, false}; }

// Lists follow the tab in front, not the mode: the first list of a kind is on whenever its tab
// shows, the second only while a line of that same kind is edited. With the drug tab in front
// during procedure edit, `aclL` is on and `aclL1` stays off. Header edit leaves all six off.
void aktivujSeznamy(const StavEditoru &s, DostupnostAkci &a) {
  if (s.rezim == RezimUpravaZahlaviDokladu)
    return;
  switch (s.zalozka) {
  case ZalozkaRadku::Vykony:
    a.aclV = true;
    a.aclV1 = s.rezim == RezimUpravaRadkyVykonu;
    break;
  case ZalozkaRadku::Leciva:
    a.aclL = true;
    a.aclL1 = s.rezim == RezimUpravaRadkyLeciva;
    break;
  case ZalozkaRadku::Pomucky:
    a.aclP = true;
    a.aclP1 = s.rezim == RezimUpravaRadkyPomucky;
    break;
  case ZalozkaRadku::Zadna:
    break;
  }
}

} // namespace

// Starts with everything disabled and switches on what the state permits, so a combination that no
// branch handles stays disabled.
DostupnostAkci dostupnostAkci(const StavEditoru &s) {
  DostupnostAkci a;
  const bool prepnuti = maPrepnuti(s.typdok);
  // On the patient card without an open patient even the action lists stay off, hence the return
  // before `aktivujSeznamy`.
  if (s.funkcnost == FunkcnostKartaPacienta && !s.pacientOtevren)
    return a;
  switch (s.rezim) {
  case RezimProhlizeniDokladu: {
    // In the standalone window the document shown is always the stored one; on the desk the overview's row is.
    const bool zobrazen = s.funkcnost == FunkcnostSamostatnyDoklad || s.radekPrehledu;
    // A new document being entered has no overview row yet, so `zmena` with `novy` counts as a
    // document too. Without that exception its save and back actions would be disabled on the
    // desk. With no document at all only the action lists are set.
    if (!zobrazen && !(s.zmena && s.novy)) {
      aktivujSeznamy(s, a);
      return a;
    }
    a.opravaZahlavi = true;
    a.vykony = akceProhlizeni(s.maVykony);
    a.leciva = akceProhlizeni(s.maLeciva);
    a.pomucky = akceProhlizeni(s.maPomucky);
    a.prepnout = prepnuti;
    // An open change takes precedence over the billed state: the rebilling and marking actions
    // appear only when nothing waits to be saved.
    if (s.zmena) {
      a.ulozeniDokladu = a.zpetDokladu = true;
    } else if (zobrazen && s.vyuctovan) {
      a.preuctovaniDokladu = true;
      a.preuctovaniRadku = s.oznacenRadek;
      a.oznaceni = true;
    }
    break;
  }
  case RezimUpravaZahlaviDokladu:
    a.ulozeniZahlavi = a.zpetZahlavi = true;
    break;
  case RezimUpravaRadkyVykonu:
    // The document can be saved straight from line edit only if it already has a procedure line
    // and the edit is not a correction; a correction has to be saved or left first.
    a.ulozeniDokladu = s.maVykony && s.typOperace != OperaceOprava;
    a.vykony.ulozeni = a.vykony.zpet = true;
    // Switching to the other kind of line follows the same condition as saving the document.
    a.prepnout = a.ulozeniDokladu && prepnuti;
    break;
  case RezimUpravaRadkyLeciva:
    // Unlike procedures and aids, this does not depend on lines of the kind already existing.
    a.ulozeniDokladu = s.typOperace != OperaceOprava;
    a.leciva.ulozeni = a.leciva.zpet = true;
    a.prepnout = s.typOperace != OperaceOprava && prepnuti;
    break;
  case RezimUpravaRadkyPomucky:
    a.ulozeniDokladu = s.maPomucky && s.typOperace != OperaceOprava;
    a.pomucky.ulozeni = a.pomucky.zpet = true;
    break;
  }
  aktivujSeznamy(s, a);
  return a;
}

// The bounds are tested from the newest down; in the opposite order a version meeting both would
// return 1 instead of 0.
int stavUhrady14(TDatoveRozhrani dr) {
  if (dr >= DatoveRozhrani_DR62_012017)
    return 0;
  if (dr >= DatoveRozhrani_DR62_012010)
    return 1;
  return -1;
}

QSet<QString> editovatelnaPoleZahlavi(const QString &t, TAktFunkcnost funkcnost, const ParametryRezimu &p) {
  const bool samostatny = funkcnost == FunkcnostSamostatnyDoklad;
  // Control names are a prefix plus the type, so "E_Odb" with type "06" gives "E_Odb06". The
  // panels' controls must keep this naming to be found.
  const auto jmeno = [&t](const char *prefix) { return QString::fromLatin1(prefix) + t; };
  QSet<QString> e = {jmeno("CB_CharDok"), jmeno("E_ICP")};
  if (p.editovatStredisko)
    e << jmeno("E_Stred");
  if (p.editovatPSymbol)
    e << jmeno("E_PSym");
  if (samostatny)
    e << jmeno("E_Pracoviste") << jmeno("E_KodPoj") << jmeno("CB_DruhPojisteni");
  if (t == QLatin1String("01") || t == QLatin1String("01s") || t == QLatin1String("06")) {
    e << jmeno("E_Odb") << jmeno("E_Dia") << jmeno("E_ODia1") << jmeno("E_ODia2") << jmeno("E_ODia3") << jmeno("E_ODia4");
    if (samostatny)
      e << jmeno("E_CisPojist");
  }
  if (t == QLatin1String("05") || t == QLatin1String("80")) {
    e << jmeno("E_Odb");
    // Types 05, 80 and 36 take the insured number here only if the header carries one; otherwise
    // the standalone window edits it on the lines, see `vlastniCislo` in `editovatelnaPoleRadku`.
    if (samostatny && p.hlavickaMaCisPojist)
      e << jmeno("E_CisPojist");
  }
  if (t == QLatin1String("06"))
    e << "E_ICPZad06" << "E_OdbZad06" << "E_StredZad06" << "E_DatZad06";
  if (t == QLatin1String("12") || t == QLatin1String("14")) {
    e << jmeno("E_ICPZad") << jmeno("E_DatZad") << jmeno("E_Dia") << jmeno("E_ZvlPol") << jmeno("E_RodPris")
      << jmeno("E_DatVyd");
    // Type 12 has the payer box whatever the version. For type 14 only the result 0 removes it;
    // both 1 and -1 keep it in the set.
    if (t == QLatin1String("12") || stavUhrady14(p.datoveRozhrani) != 0)
      e << jmeno("CB_Uhrada");
    if (samostatny)
      e << jmeno("E_CisPojist");
  }
  if (t == QLatin1String("14"))
    e << "E_IndSkupina14" << "E_IndSkupinaCena14" << "CB_IndSkupinaNeuctovat14";
  if (t == QLatin1String("34")) {
    e << "E_ICPZad34" << "E_OdbZad34" << "E_StredZad34" << "E_Dia34" << "E_ODia134" << "E_ODia234" << "E_OdkudUlice34"
      << "E_OdkudObec34" << "E_OdkudPsc34" << "E_KamUlice34" << "E_KamObec34" << "E_KamPsc34" << "CB_Doprovod34"
      << "E_Spz34" << "E_DatTrans34" << "E_Odjezd34" << "E_Prijezd34";
    if (samostatny)
      e << "E_CisPojist34";
  }
  if (t == QLatin1String("36")) {
    e << "E_ICPZad36" << "E_Odb36" << "E_KodDop36";
    if (samostatny && p.hlavickaMaCisPojist)
      e << "E_CisPojist36";
  }
  return e;
}

// Takes the type of the line, not of the document: drug lines of an "01" document are asked for as
// "03". An unknown type yields an empty set, which leaves every line box read-only.
QSet<QString> editovatelnaPoleRadku(const QString &t, TAktFunkcnost funkcnost, const ParametryRezimu &p) {
  // True only in the standalone window with no insured number in the header, so the number is
  // editable in one place, never in both.
  const bool vlastniCislo = funkcnost == FunkcnostSamostatnyDoklad && !p.hlavickaMaCisPojist;
  const auto jmeno = [&t](const char *prefix) { return QString::fromLatin1(prefix) + t; };
  QSet<QString> e;
  if (t == QLatin1String("01") || t == QLatin1String("01s")) {
    e << jmeno("E_RDat") << jmeno("E_RKod") << jmeno("E_RPocet") << jmeno("E_RDia");
    if (p.porizeniRadkoveOdbornosti)
      e << jmeno("E_ROdb");
    if (t == QLatin1String("01s"))
      e << "E_RLok01s";
  } else if (t == QLatin1String("05")) {
    e << "E_RDat05" << "E_RKod05" << "E_RDia05" << "E_RNah05";
    if (vlastniCislo)
      e << "E_RCisPojist05";
  } else if (t == QLatin1String("06")) {
    e << "E_RDat06" << "E_RKod06" << "E_RPocet06";
  } else if (t == QLatin1String("34")) {
    e << "E_RKod34" << "E_RPocet34";
  } else if (t == QLatin1String("36")) {
    e << "E_RDat36" << "E_RCilUlice36" << "E_RCilObec36" << "E_RCilPsc36" << "E_RPocet36" << "E_RPma36" << "E_RNah36";
    // The interface version swaps one group of three boxes for another; the two groups are never
    // editable together.
    if (p.datoveRozhrani >= DatoveRozhrani_DR62_012010)
      e << "E_ROdkudUlice36" << "E_ROdkudObec36" << "E_ROdkudPsc36";
    else
      e << "E_ROdjezd36" << "E_RPrijezd36" << "E_RDia36";
    if (vlastniCislo)
      e << "E_RCisPojist36" << "E_RKodPoj36";
  } else if (t == QLatin1String("80")) {
    e << "E_RDat80";
    if (vlastniCislo)
      e << "E_RCisPojist80" << "E_RPrijmeni80" << "E_RJmeno80";
  } else if (t == QLatin1String("03")) {
    e << "E_RDat03" << "E_RTyp03" << "E_RKod03" << "E_RMno03";
    if (p.editovatZvl)
      e << "E_RZvl03" << "E_RDia03";
    if (p.vlastniCenyLeciv)
      e << "E_RCena03";
  } else if (t == QLatin1String("03s")) {
    e << "E_RDat03s" << "E_RTyp03s" << "E_RKod03s" << "E_RLok03s" << "E_RMno03s";
    if (p.vlastniCenyLeciv)
      e << "E_RCena03s";
  } else if (t == QLatin1String("12") || t == QLatin1String("14")) {
    e << jmeno("E_RKod");
    if (t == QLatin1String("14"))
      e << "E_RZvl14";
    // Aids share the own-price setting of the drug lines.
    if (p.vlastniCenyLeciv)
      e << jmeno("E_RCena");
  }
  return e;
}

} // namespace hx::doklady
