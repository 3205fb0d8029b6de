// The header of a new insurer document by creation mode and type.
#include "billing/documents/zalozeni_dokladu.h"

#include "desk/sluzby_desky.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

namespace hx::doklady {

namespace {

// Builds the header of a new document in memory from the creation mode, the type and the lookups
// in KontextZalozeni. ZalozHlavicku fills the common columns first, then the copy and
// next-document helpers run as their bits ask, and doplnNovy runs when neither bit is set. Later
// steps overwrite or fill what earlier ones left, so their order decides which source wins. For a
// next document, NactiRozsireniPredchoziho has to complete the given record before ZalozHlavicku
// reads it.
bool je(const QString &t, std::initializer_list<const char *> typy) {
  for (const char *x : typy)
    if (t == QLatin1String(x))
      return true;
  return false;
}

// Fills gaps: in a row of calls on one column the first non-empty source wins, so the order of the
// calls is the order of priority.
void kdyzPrazdne(QString &cil, const QString &hodnota) {
  if (cil.isEmpty())
    cil = hodnota;
}

// The reverse of kdyzPrazdne: a filled value replaces the target, an empty one leaves it alone.
void kdyzNeprazdne(QString &cil, const QString &hodnota) {
  if (!hodnota.isEmpty())
    cil = hodnota;
}

// A missing callback, an empty number and an unknown doctor all give the same empty answer, so
// callers need a single test.
std::optional<TRec_CisLek> lekar(const KontextZalozeni &k, const QString &icl) {
  if (!k.lekar || icl.isEmpty())
    return std::nullopt;
  return k.lekar(icl);
}

/// The cost centre checked again after a copy: an invalid one becomes the default, an empty one the doctor's
/// unless the user may edit it.
void nastavStrediskoPSymbol(const KontextZalozeni &k, TRec_PojDoklady &h) {
  // Reads h.icp, so the doctor has to be settled before this is called.
  const std::optional<TRec_CisLek> l = lekar(k, h.icp);
  // Without the callback no centre counts as valid and the default is used. The doctor's centre
  // comes into play below only if the result is still empty, for example an invalid centre
  // replaced by an empty default.
  if (!k.stredisko || !k.stredisko(h.stred))
    h.stred = k.vychozi.Stredisko;
  if (h.stred.isEmpty() && !k.vychozi.EditovatStredisko && l)
    h.stred = l->kod_var;
}

/// The voucher columns a copy of 12 and 14 takes.
template <class H> void kopirujPoukaz(const H &z, H &h) {
  h.datVyd = z.datVyd;
  h.rodPris = z.rodPris;
  h.uhrada = z.uhrada;
  h.zvlPol = z.zvlPol;
}

} // namespace

void NactiRozsireniPredchoziho(const QSqlDatabase &db, const QString &t, TDokladEditoru &zadany) {
  // Table and column names cannot be bound as values, so they are put into the text from these
  // fixed literals; the id is bound. Types without such a column leave early.
  const char *tabulka = t == QLatin1String("12")   ? "PojDoklady12"
                        : t == QLatin1String("14") ? "PojDoklady14"
                        : t == QLatin1String("36") ? "PojDoklady36"
                                                   : nullptr;
  if (!tabulka || zadany.hlavicka.id.isNull())
    return;
  const bool doprava = t == QLatin1String("36");
  QSqlRecord r;
  // When no row is found, the given record keeps the value it came with.
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select %1 from %2 where dokId = ?")
                                .arg(QLatin1String(doprava ? "kodDop" : "uhrada"), QLatin1String(tabulka)),
                            {zadany.hlavicka.id.toString(QUuid::WithoutBraces)}, r))
    return;
  const QString hodnota = r.value(0).toString().trimmed();
  if (doprava)
    zadany.hlavicka36.kodDop = hodnota;
  else if (t == QLatin1String("12"))
    zadany.hlavicka12.uhrada = hodnota;
  else
    zadany.hlavicka14.uhrada = hodnota;
}

// A drug document's type is known but is replaced as well, since a header of that type is not
// created on its own here.
QString typZalozeni(const QString &typdok, const TRec_KartotekaEvidence &evidence) {
  if (typDokladu(typdok) && !jeDokladLeciv(typdok))
    return typdok;
  return evidence.osLekarICL.isEmpty() ? QStringLiteral("01") : QStringLiteral("06");
}

namespace {

// A copy of a document: its doctor, centre and symbol where its doctor is still the practice's, and the columns
// its type copies.
void zkopirujZDokladu(const QString &t, const TDokladEditoru &zdroj, const KontextZalozeni &k, TDokladEditoru &d) {
  using namespace hx::desk;
  const TRec_Param_DokPoj &v = k.vychozi;
  const TRec_PojDoklady &z = zdroj.hlavicka;
  TRec_PojDoklady &h = d.hlavicka;
  const bool kopirujeOdb = je(t, {"01", "01s", "05", "06", "36", "80"});
  // Whether the source's doctor is found decides between the source's provider columns and the
  // practice's defaults.
  if (lekar(k, z.icp)) {
    h.icp = z.icp;
    if (kopirujeOdb)
      h.odb = z.odb;
    // With this setting the source's centre and symbol are ignored for 01 and 06, even when its
    // doctor is still valid.
    if (je(t, {"01", "06"}) && v.PriKopiiNeprebiratStrediskoPSymbol) {
      h.stred = v.Stredisko;
      h.psymbol = v.PSymbol;
    } else {
      h.stred = z.stred;
      h.psymbol = z.psymbol;
    }
    kdyzPrazdne(h.psymbol, v.PSymbol);
    // The types left out here are checked later: 34 at the end of this function, 12 and 14 in
    // ZalozHlavicku.
    if (kopirujeOdb)
      nastavStrediskoPSymbol(k, h);
  } else {
    // The default doctor's number is taken even if the lookup below fails; the doctor's record
    // then only fills a centre or symbol the defaults left empty.
    h.icp = v.ICP;
    h.stred = v.Stredisko;
    h.psymbol = v.PSymbol;
    if (const auto l = lekar(k, v.ICP)) {
      if (t != QLatin1String("34"))
        h.odb = l->kod_odb;
      kdyzPrazdne(h.stred, l->kod_var);
      kdyzPrazdne(h.psymbol, l->psymbol);
    }
  }
  // The type's copied columns.
  if (!je(t, {"05", "36", "80"}))
    h.dia = z.dia;
  // The requester's columns differ by type: 12, 14 and 36 take just the number from this group, 06
  // and 34 also the two columns below.
  if (je(t, {"06", "12", "14", "34", "36"}))
    h.icpZad = z.icpZad;
  if (je(t, {"06", "34"})) {
    h.odbZad = z.odbZad;
    h.stredZad = z.stredZad;
  }
  if (je(t, {"06", "14"}))
    h.datZad = z.datZad;
  // Replaces the insurer's default code set earlier by ZalozHlavicku, even with an empty one.
  if (t == QLatin1String("36"))
    d.hlavicka36.kodDop = zdroj.hlavicka36.kodDop;
  if (t == QLatin1String("12"))
    kopirujPoukaz(zdroj.hlavicka12, d.hlavicka12);
  if (t == QLatin1String("14")) {
    kopirujPoukaz(zdroj.hlavicka14, d.hlavicka14);
    d.hlavicka14.indSkupina = zdroj.hlavicka14.indSkupina;
    d.hlavicka14.indSkupinaCena = zdroj.hlavicka14.indSkupinaCena;
  }
  if (t == QLatin1String("34")) {
    d.hlavicka34.spz = zdroj.hlavicka34.spz;
    d.hlavicka34.datTrans = zdroj.hlavicka34.datTrans;
    nastavStrediskoPSymbol(k, h);
  }
}

// A further document of the patient takes the insurer, doctor and centre of the one given.
void prevezmiZadany(const QString &t, const TDokladEditoru &zadany, TDokladEditoru &d) {
  const TRec_PojDoklady &g = zadany.hlavicka;
  TRec_PojDoklady &h = d.hlavicka;
  // These are plain assignments, so an empty column of the given document empties the new one, and
  // after a copy they override what the copy took.
  h.kodpoj = g.kodpoj;
  h.icp = g.icp;
  if (!je(t, {"12", "14", "34"}))
    h.odb = g.odb;
  h.stred = g.stred;
  h.psymbol = g.psymbol;
  if (t == QLatin1String("36"))
    d.hlavicka36.kodDop = zadany.hlavicka36.kodDop;
  if (t == QLatin1String("12"))
    d.hlavicka12.uhrada = zadany.hlavicka12.uhrada;
  if (t == QLatin1String("14"))
    d.hlavicka14.uhrada = zadany.hlavicka14.uhrada;
}

// A new document: the defaults of the practice and of the doctor, the day's diagnosis and what its type fills.
void doplnNovy(const QString &t, bool zastupce, const TDokladEditoru &zdroj, const TDokladEditoru &zadany, const KontextZalozeni &k,
               TDokladEditoru &d) {
  using namespace hx::desk;
  const TRec_Param_DokPoj &v = k.vychozi;
  const TRec_PojDoklady &g = zadany.hlavicka;
  TRec_PojDoklady &h = d.hlavicka;
  // A new document, also from a code representative.
  if (zastupce && je(t, {"01", "06"})) {
    // The representative's filled columns go in first, so that the defaults below only close the
    // gaps.
    kdyzNeprazdne(h.icp, g.icp);
    kdyzNeprazdne(h.odb, g.odb);
    kdyzNeprazdne(h.stred, g.stred);
    kdyzNeprazdne(h.psymbol, g.psymbol);
    if (t == QLatin1String("06")) {
      kdyzNeprazdne(h.icpZad, g.icpZad);
      kdyzNeprazdne(h.odbZad, g.odbZad);
      kdyzNeprazdne(h.stredZad, g.stredZad);
    }
  }
  kdyzPrazdne(h.icp, v.ICP);
  kdyzPrazdne(h.stred, v.Stredisko);
  kdyzPrazdne(h.psymbol, v.PSymbol);
  // Looked up after h.icp has its final value. The centre and symbol thus come from the
  // representative, then the practice, then this doctor, while h.odb is taken from a found doctor
  // outright.
  if (const auto l = lekar(k, h.icp)) {
    if (!je(t, {"12", "14", "34"}))
      h.odb = l->kod_odb;
    kdyzPrazdne(h.stred, l->kod_var);
    kdyzPrazdne(h.psymbol, l->psymbol);
    if (t == QLatin1String("36"))
      kdyzPrazdne(d.hlavicka36.kodDop, l->vychoziKodDop);
  }
  if (je(t, {"01", "01s", "06"}) && k.funkcnost == FunkcnostKartaPacienta)
    h.dia = k.diagnozaDne.isEmpty() ? k.evidence.dia : k.diagnozaDne;
  if (t == QLatin1String("34"))
    h.dia = k.evidence.dia;
  if (t == QLatin1String("06")) {
    // A requester given by the representative stays; otherwise it is the doctor named on the
    // patient's card. The practice's own doctors are searched before the zadatel lookup, and
    // either result fills h.odbZad only when it is empty.
    kdyzPrazdne(h.icpZad, k.evidence.osLekarICL);
    if (const auto l = lekar(k, h.icpZad))
      kdyzPrazdne(h.odbZad, l->kod_odb);
    else if (k.zadatel && !h.icpZad.isEmpty())
      if (const auto zad = k.zadatel(h.icpZad))
        kdyzPrazdne(h.odbZad, zad->kod_odb);
    h.datZad = k.dnes;
  }
  if (t == QLatin1String("12"))
    d.hlavicka12.uhrada = QStringLiteral("C");
  if (t == QLatin1String("14"))
    d.hlavicka14.uhrada = k.datoveRozhrani >= DatoveRozhrani_DR62_012010 && k.datoveRozhrani <= DatoveRozhrani_DR62_072016
                              ? QStringLiteral("C")
                              : QString();
  if (t == QLatin1String("34"))
    d.hlavicka34.datTrans = k.dnes;
  if (je(t, {"12", "14"})) {
    d.ostatniDiagnozy = zdroj.ostatniDiagnozy;
    d.nahrady = zdroj.nahrady;
  }
}

} // namespace

TDokladEditoru ZalozHlavicku(const QString &t, qint32 funkce, const TDokladEditoru &zdroj, const TDokladEditoru &zadany,
                             const KontextZalozeni &k, qint32 dokl) {
  using namespace hx::desk;
  // The modes are bits of one number and can be combined.
  const bool kopie = funkce & ZalozDokladKopieDokladu;
  const bool dalsi = funkce & ZalozDokladDalsiDoklad;
  const bool zastupce = funkce & ZalozDokladZeZastupceKodu;

  TDokladEditoru d;
  TRec_PojDoklady &h = d.hlavicka;
  h.pacId = k.pacId;
  h.pracoviste = k.pracoviste;
  h.rok = k.rok;
  h.mesic = k.mesic;
  // Equal dokl and ldoklpo mark a main document; the cancellation code recognises drug documents
  // by the two being different.
  h.dokl = h.ldoklpo = dokl;
  h.typdok = t;
  h.charDok = QStringLiteral("1");
  if (k.funkcnost == FunkcnostKartaPacienta && k.pojisteni) {
    h.kodpoj = k.pojisteni->kodPoj;
    h.cispojist = k.pojisteni->cisPojist;
    h.kodPojisteni = k.pojisteni->pojisteni;
    h.druhPojisteni = k.pojisteni->druhPojisteni;
  }
  kdyzPrazdne(h.druhPojisteni, QStringLiteral("1"));
  // Has to follow the insurance block above, since it looks the code up by h.kodpoj. A doctor's
  // default code can later fill it only if the insurer has none.
  if (t == QLatin1String("36") && k.funkcnost == FunkcnostKartaPacienta && k.kodDopPojistovny)
    kdyzPrazdne(d.hlavicka36.kodDop, k.kodDopPojistovny(h.kodpoj));
  if (kopie)
    zkopirujZDokladu(t, zdroj, k, d);
  if (dalsi)
    prevezmiZadany(t, zadany, d);
  // Runs after both helpers so that it checks the doctor and centre that finally remain.
  if (je(t, {"12", "14"}) && (kopie || dalsi))
    nastavStrediskoPSymbol(k, h);

  // Returning here keeps the defaults of doplnNovy, such as today's dates, from overwriting the
  // copied columns.
  if (kopie || dalsi) {
    d.ostatniDiagnozy = zdroj.ostatniDiagnozy;
    d.nahrady = zdroj.nahrady;
    return d;
  }

  doplnNovy(t, zastupce, zdroj, zadany, k, d);
  return d;
}

} // namespace hx::doklady
