// The editor's check sequences of headers and lines.
#include "billing/documents/sekvence_kontrol.h"

#include "billing/documents/pole_dokladu.h"

#include <QtCore/QDateTime>

namespace hx::doklady {

namespace {

// One check and the box to focus when it fails. An empty pole means the step has no fixed box:
// KontrolaZahlavi then puts in the diagnosis box noted by the check, elsewhere the result goes out
// with no box name. The checks hold references to the caller's locals, so a list must be run
// before the function that built it returns.
struct Krok {
  QString pole;
  std::function<bool()> kontrola;
};

/// The steps in order up to the first that fails.
VysledekKontroly proved(const QList<Krok> &kroky) {
  // Stopping at the first failure matters beyond the message: later steps can have effects of
  // their own, such as creating a requester or collecting warnings, and these must not happen once
  // a step has failed.
  for (const Krok &k : kroky)
    if (!k.kontrola())
      return {false, k.pole};
  return {};
}

/// The requester steps: the check, the offer to create a missing one, and the stop when the user wants it.
struct Zadatel {
  // Filled by the requester check, but shown to the user only by dokonci, once every step has
  // passed.
  QStringList varovani;
  // The defaults let the sequence go on and create nothing, so a check that leaves both flags
  // alone changes nothing.
  bool pokracovat = true, zalozit = false;
};

// The two steps talk through z: the first fills it, the second reads it. z, h and k are captured
// by reference and must outlive the run. kontrola is copied into its step because the callers pass
// a temporary that is gone when this function returns, and datz is read while the list is being
// built, not when the step runs.
QList<Krok> krokyZadatele(Zadatel &z, const QString &pole, const std::function<bool(Zadatel &)> &kontrola,
                          const TRec_PojDoklady &h, TDateTime datz, const KontextZahlavi &k) {
  return {
      {pole, [&z, kontrola] { return kontrola(z); }},
      {QString(),
       [&z, &h, datz, &k] {
         // Reached only when the check before it returned true. Without a ZalozZadatele callback
         // nothing is created. The outcome of the creation does not decide the step, only
         // pokracovat does, so a requester may be created and the sequence still stop here.
         if (z.zalozit && k.ZalozZadatele) {
           TRec_CisZad r{};
           r.kod_icl = h.icpZad;
           r.kod_odb = h.odbZad;
           r.datz = datz;
           // The far end date leaves the new requester's validity open; it starts at datz, which
           // each header type chooses for itself.
           r.datu = TDateTime::fromDate(9999, 12, 31);
           k.ZalozZadatele(r);
         }
         // A stop here carries no box name, as it comes from the user's choice and not from the
         // content of a box.
         return z.pokracovat;
       }},
  };
}

/// Steps 0 of the standalone window: the insured number and the insurer.
QList<Krok> kroky0(const QString &t, const TRec_PojDoklady &h, bool povinne, const KontextZahlavi &k) {
  // In the other modes the list is empty, so the header's sequence starts directly with its own
  // steps.
  if (k.funkcnost != FunkcnostSamostatnyDoklad)
    return {};
  return {{QStringLiteral("E_CisPojist") + t, [&h, povinne] { return KontrolaCislaPojistence(h, povinne); }},
          {QStringLiteral("E_KodPoj") + t, [&h] { return KontrolaKoduPojistovny(h); }}};
}

// The specialty step is optional: the headers of types 12, 14 and 34 leave it out, type 36 and
// those going through KontrolaZahlavi ask for it. When present it runs right after the IČP step.
QList<Krok> krokyLekare(const QString &t, const TRec_PojDoklady &h, bool odbornost) {
  QList<Krok> k = {{QStringLiteral("E_ICP") + t, [&h] { return KontrolaICP(h); }}};
  if (odbornost)
    k << Krok{QStringLiteral("E_Odb") + t, [&h] { return KontrolaOdbornosti(h); }};
  k << Krok{QStringLiteral("E_Stred") + t, [&h] { return KontrolaStrediska(h); }}
    << Krok{QStringLiteral("E_PSym") + t, [&h] { return KontrolaPomocnehoSymbolu(h); }};
  return k;
}

/// Main, other and cause diagnoses; a failing other diagnosis focuses its own field.
QList<Krok> krokyDiagnoz(const QString &t, const TRec_PojDoklady &h, const QStringList &o, QString &poleODia) {
  // The middle step cannot name its box in advance, since which of the four diagnoses is wrong is
  // known only after the check. It writes the name to poleODia, which the caller must keep alive
  // and read after the run. The last step returns to the main diagnosis box because it weighs the
  // main diagnosis against the others.
  return {{QStringLiteral("E_Dia") + t, [&h] { return KontrolaHlavniDiagnozy(h); }},
          {QString(),
           [&h, &o, &poleODia, t] {
             int index = 0;
             if (KontrolaOstatnichDiagnoz(h, o, index))
               return true;
             // The index is held within 1 to 4 so that the name always fits one of the four boxes.
             // For type 01s an index of 2 gives E_ODia201s, while 0 gives E_ODia101s and 6 gives
             // E_ODia401s.
             poleODia = QStringLiteral("E_ODia%1").arg(qBound(1, index, 4)) + t;
             return false;
           }},
          {QStringLiteral("E_Dia") + t, [&h, &o] { return KontrolaPricinyDiagnozy(h, o); }}};
}

// Turns a passed run with warnings into a question to the user. z comes by reference, so callers
// may write proved(kroky) as the first argument: whatever the order of evaluation, the warnings it
// collects are there when this body runs.
VysledekKontroly dokonci(VysledekKontroly v, const Zadatel &z, const KontextZahlavi &k, const QString &poleNe) {
  // A failed run is returned as it is, without asking. With warnings and no pokracovat callback
  // the answer counts as no, and the cursor goes to poleNe.
  if (v.ok && !z.varovani.isEmpty() && !(k.pokracovat && k.pokracovat(textVarovaniZahlavi(z.varovani))))
    return {false, poleNe};
  return v;
}

// Carries over what the shared checks of a type 05 line read; the remaining fields stay at their
// zero values. The insured number and the reimbursement are checked on the type 05 record itself.
TRec_PojVykony zRadku05(const TRec_PojVykony05 &r) {
  TRec_PojVykony v{};
  v.id = r.id;
  v.datVyk = r.datVyk;
  v.kod = r.kod;
  v.dia = r.dia;
  v.pocet = r.pocet;
  return v;
}

// Brings a type 36 or 80 line to the form the shared date and count checks take. The code and the
// diagnosis are not carried over, so checks that read them must not be given this result.
template <class R> TRec_PojVykony datumAPocet(const R &r) {
  TRec_PojVykony v{};
  v.id = r.id;
  v.datVyk = r.datVyk;
  // Decided at compile time: a record without a pocet member still compiles and leaves the count
  // at zero.
  if constexpr (requires { r.pocet; })
    v.pocet = r.pocet;
  return v;
}

// Both ends are cleared first, so without a document the date check gets two null dates and not
// leftovers of an earlier call.
void rozsah(const KontextRadku &k, const QUuid &id, TDateTime &od, TDateTime &do_) {
  od = do_ = TDateTime();
  if (k.doklad)
    ZjistiRozsahDatRadek(*k.doklad, id, od, do_);
}

// A table given by the caller is used as it stands and keeps its content between calls. Otherwise
// one scratch table per thread serves, emptied on each call, so the returned reference must not be
// kept past the next call on the same thread.
TTabulkaOFR &pomocna(const KontextRadku &k) {
  static thread_local TTabulkaOFR prazdna;
  if (k.pomOFR)
    return *k.pomOFR;
  prazdna.clear();
  return prazdna;
}

} // namespace

QString textVarovaniZahlavi(const QStringList &varovani) {
  return QStringLiteral("Při kontrole byly zjištěny následující varování.\r\n\r\n") + varovani.join(QStringLiteral("\r\n")) +
         QStringLiteral("\r\n\r\nPřejete si přesto pokračovat?");
}

VysledekKontroly KontrolaZahlavi(const QString &t, const TRec_PojDoklady &h, const QStringList &o, const KontextZahlavi &k) {
  // Type 05 leaves it to the context whether the insured number is required, type 80 never
  // requires it, the others do. The flag has an effect only in the standalone window, where kroky0
  // adds the step.
  const bool povinne = t == QLatin1String("05") ? k.cisPojistPovinne05 : t != QLatin1String("80");
  QList<Krok> kroky = kroky0(t, h, povinne, k);
  // Declared outside the type 06 branch because the steps keep references to z and poleODia until
  // proved has run.
  Zadatel z;
  QString poleODia;
  if (t == QLatin1String("06")) {
    kroky += krokyZadatele(z, QStringLiteral("E_ICPZad06"),
                           [&h](Zadatel &zz) { return KontrolaZadatele(h, zz.varovani, zz.pokracovat, zz.zalozit); }, h,
                           h.datZad, k);
    kroky << Krok{QStringLiteral("E_OdbZad06"), [&h] { return KontrolaOdbornostiZadatele(h); }}
          << Krok{QStringLiteral("E_DatZad06"), [&h] { return KontrolaDatumuVyzadani(h); }};
    // Placed after the requester steps, so it sees a header whose requester has already passed,
    // and it sends the cursor back to the same IČP box.
    if (k.kontrolaSmlouvyB2B)
      kroky << Krok{QStringLiteral("E_ICPZad06"), [&h] { return KontrolaSmlouvyZadateleB2B(h); }};
  }
  kroky += krokyLekare(t, h, true);
  if (t == QLatin1String("01") || t == QLatin1String("01s") || t == QLatin1String("06"))
    kroky += krokyDiagnoz(t, h, o, poleODia);
  VysledekKontroly v = proved(kroky);
  // Two steps come without a box. A wrong other diagnosis has set poleODia by now; a stop at the
  // requester comes before the diagnoses, so poleODia is still empty and no box is named.
  if (!v.ok && v.pole.isEmpty())
    v.pole = poleODia;
  return dokonci(v, z, k, QStringLiteral("E_ICPZad06"));
}

namespace {
// Shared course of the type 12 and 14 headers. Checks that differ by type come in as function
// pointers and read h; the common ones read s, the converted copy.
template <class H>
VysledekKontroly kontrolaPoukazu(const QString &t, const H &h, const KontextZahlavi &k, bool (*hradi)(const H &),
                                 bool (*zvlastni)(const H &), bool (*prislusnik)(const H &), bool (*vydani)(const H &),
                                 void (*prevod)(const H &, TRec_PojDoklady &)) {
  TRec_PojDoklady s{};
  // Must come before the steps are listed: s.datZad is copied into the requester steps at that
  // moment, so converting later would give a new requester an empty start date.
  prevod(h, s);
  QList<Krok> kroky = kroky0(t, s, false, k);
  Zadatel z;
  kroky << Krok{QStringLiteral("CB_Uhrada") + t, [&h, hradi] { return hradi(h); }}
        << Krok{QStringLiteral("E_Dia") + t, [&s] { return KontrolaHlavniDiagnozy(s); }}
        << Krok{QStringLiteral("E_ZvlPol") + t, [&h, zvlastni] { return zvlastni(h); }}
        << Krok{QStringLiteral("E_RodPris") + t, [&h, prislusnik] { return prislusnik(h); }};
  kroky += krokyZadatele(z, QStringLiteral("E_ICPZad") + t,
                         [&s](Zadatel &zz) { return KontrolaZadatele(s, zz.varovani, zz.pokracovat, zz.zalozit); }, s,
                         s.datZad, k);
  kroky << Krok{QStringLiteral("E_DatZad") + t, [&s] { return KontrolaDatumuVyzadani(s); }};
  kroky += krokyLekare(t, s, false);
  kroky << Krok{QStringLiteral("E_DatVyd") + t, [&h, vydani] { return vydani(h); }};
  // Only the type 14 instance contains this step; for type 12 the call is not compiled at all.
  if constexpr (std::is_same_v<H, TRec_PojDoklady14>)
    kroky << Krok{QStringLiteral("E_IndSkupina14"), [&h] { return KontrolaIndikacniSkupiny(h); }};
  return dokonci(proved(kroky), z, k, QString());
}
} // namespace

VysledekKontroly KontrolaZahlavi12(const TRec_PojDoklady12 &h, const KontextZahlavi &k) {
  return kontrolaPoukazu<TRec_PojDoklady12>(QStringLiteral("12"), h, k, &KontrolaHradi12, &KontrolaZvlastniPolozky12,
                                            &KontrolaRodinnehoPrislusnika12, &KontrolaDatumuVydani12,
                                            &PrevedRec_PojDoklady12NaPojDoklady);
}

VysledekKontroly KontrolaZahlavi14(const TRec_PojDoklady14 &h, const KontextZahlavi &k) {
  return kontrolaPoukazu<TRec_PojDoklady14>(QStringLiteral("14"), h, k, &KontrolaHradi14, &KontrolaZvlastniPolozky14,
                                            &KontrolaRodinnehoPrislusnika14, &KontrolaDatumuVydani14,
                                            &PrevedRec_PojDoklady14NaPojDoklady);
}

VysledekKontroly KontrolaZahlavi34(const TRec_PojDoklady34 &h, const KontextZahlavi &k) {
  TRec_PojDoklady s{};
  PrevedRec_PojDoklady34NaPojDoklady(h, s);
  QList<Krok> kroky = kroky0(QStringLiteral("34"), s, false, k);
  Zadatel z;
  // The requester is checked on the type 34 record by its own routine, while a new requester is
  // still created from the converted copy s.
  kroky += krokyZadatele(z, QStringLiteral("E_ICPZad34"),
                         [&h](Zadatel &zz) { return KontrolaZadatele34(h, zz.varovani, zz.pokracovat, zz.zalozit); }, s,
                         s.datZad, k);
  kroky += krokyLekare(QStringLiteral("34"), s, false);
  kroky << Krok{QStringLiteral("E_OdkudUlice34"), [&h] { return KontrolaOdkudUlice(h); }}
        << Krok{QStringLiteral("E_OdkudObec34"), [&h] { return KontrolaOdkudObce(h); }}
        << Krok{QStringLiteral("E_OdkudPsc34"), [&h] { return KontrolaOdkudPSC(h); }}
        << Krok{QStringLiteral("E_KamUlice34"), [&h] { return KontrolaKamUlice(h); }}
        << Krok{QStringLiteral("E_KamObec34"), [&h] { return KontrolaKamObce(h); }}
        << Krok{QStringLiteral("E_KamPsc34"), [&h] { return KontrolaKamPSC(h); }}
        << Krok{QStringLiteral("E_Spz34"), [&h] { return KontrolaSPZ(h); }}
        << Krok{QStringLiteral("E_DatTrans34"), [&h] { return KontrolaDatumuTransportu(h); }}
        << Krok{QStringLiteral("E_Odjezd34"), [&h] { return KontrolaCasuOdjezdu(h); }}
        << Krok{QStringLiteral("E_Prijezd34"), [&h] { return KontrolaCasuPrijezdu(h); }};
  return dokonci(proved(kroky), z, k, QString());
}

VysledekKontroly KontrolaZahlavi36(const TRec_PojDoklady36 &h, const KontextZahlavi &k) {
  TRec_PojDoklady s{};
  PrevedRec_PojDoklady36NaPojDoklady(h, s);
  QList<Krok> kroky = kroky0(QStringLiteral("36"), s, false, k);
  Zadatel z;
  // Unlike the other types, a requester created here is valid from the current day, not from a
  // request date in the header. A day set in the context takes precedence over the system's.
  kroky += krokyZadatele(z, QStringLiteral("E_ICPZad36"),
                         [&s](Zadatel &zz) { return KontrolaZadatele(s, zz.varovani, zz.pokracovat, zz.zalozit); }, s,
                         k.dnes.isNull() ? TDateTime::today() : k.dnes, k);
  kroky += krokyLekare(QStringLiteral("36"), s, true);
  kroky << Krok{QStringLiteral("E_KodDop36"), [&h] { return KontrolaKoduDopravy36(h); }};
  return dokonci(proved(kroky), z, k, QString());
}

VysledekKontroly KontrolaRadkyVykonu(const QString &t, const TRec_PojDoklady &h, const TRec_PojVykony &r,
                                     const KontextRadku &k) {
  const TPametovaTabulka *tab = k.doklad ? k.doklad->vykony : nullptr;
  TDateTime od, do_;
  // Kept as one lambda because both courses below end up using it. pomocna is called only when the
  // step runs, so the scratch table is not touched if an earlier step fails.
  const auto frekvence = [&] { return KontrolaOmezeniFrekvenceVykonu(h, r, k.novyDoklad, pomocna(k), tab, k.typOperace); };
  // Type 34 lines have no date step, so they leave before the date range is looked up.
  if (t == QLatin1String("34"))
    return proved({{QStringLiteral("E_RKod34"), [&] { return KontrolaKoduDopravy(h, r); }},
                   {QStringLiteral("E_RPocet34"), [&] { return KontrolaPoctuVykonu(r); }},
                   {QStringLiteral("E_RKod34"), frekvence}});
  rozsah(k, r.id, od, do_);
  // The date check takes the end of the range first and the start second, the reverse of rozsah;
  // both are dates, so the compiler would not notice a swap. The same holds for the other line
  // sequences.
  QList<Krok> kroky = {{QStringLiteral("E_RDatVyk") + t, [&] { return KontrolaDatumuVykonu(h, r, do_, od); }},
                       {QStringLiteral("E_RKod") + t, [&] { return KontrolaKoduVykonu(h, r, k.datumNarozeni); }}};
  if (t == QLatin1String("01s"))
    kroky << Krok{QStringLiteral("E_RLok01s"), [&] { return KontrolaLokalizaceVykonu(r); }};
  kroky << Krok{QStringLiteral("E_RPocet") + t, [&] { return KontrolaPoctuVykonu(r); }}
        << Krok{QStringLiteral("E_RKod") + t, frekvence};
  // For type 01s the full order is date, code, location, count, frequency, specialty, diagnosis.
  // For type 06 it ends with the frequency.
  if (t != QLatin1String("06"))
    kroky << Krok{QStringLiteral("E_ROdb") + t, [&] { return KontrolaOdbornostiRadku(r); }}
          << Krok{QStringLiteral("E_RDia") + t, [&] { return KontrolaDiagnozyRadku(h, r); }};
  return proved(kroky);
}

VysledekKontroly KontrolaRadkyVykonu05(const TRec_PojDoklady &h, const TRec_PojVykony05 &r05, const KontextRadku &k) {
  const TRec_PojVykony r = zRadku05(r05);
  TDateTime od, do_;
  rozsah(k, r.id, od, do_);
  const TPametovaTabulka *tab = k.doklad ? k.doklad->vykony : nullptr;
  // The code box is named twice: first for the code itself, later for its frequency limit, which
  // is tried only after the count has passed.
  return proved({{QStringLiteral("E_RDatVyk05"), [&] { return KontrolaDatumuVykonu(h, r, do_, od); }},
                 {QStringLiteral("E_RCisPojist05"), [&] { return KontrolaCislaPojistence05(h, r05); }},
                 {QStringLiteral("E_RKod05"), [&] { return KontrolaKoduVykonu(h, r, k.datumNarozeni); }},
                 {QStringLiteral("E_RDia05"), [&] { return KontrolaDiagnozyRadku(h, r); }},
                 {QStringLiteral("E_RPocet05"), [&] { return KontrolaPoctuVykonu(r); }},
                 {QStringLiteral("E_RKod05"),
                  [&] { return KontrolaOmezeniFrekvenceVykonu(h, r, k.novyDoklad, pomocna(k), tab, k.typOperace); }},
                 {QStringLiteral("E_RNah05"), [&] { return KontrolaNahrady05(r05); }}});
}

VysledekKontroly KontrolaRadkyVykonu36(const TRec_PojDoklady &h, const TRec_PojVykony36 &r36, const KontextRadku &k) {
  const TRec_PojVykony r = datumAPocet(r36);
  TDateTime od, do_;
  rozsah(k, r.id, od, do_);
  // Steps on r use just the date, the identifier and the count; everything particular to the trip
  // is read from r36.
  return proved({{QStringLiteral("E_RDatVyk36"), [&] { return KontrolaDatumuVykonu(h, r, do_, od); }},
                 {QStringLiteral("E_ROdjezd36"), [&] { return KontrolaOdjezdu36(r36); }},
                 {QStringLiteral("E_RPrijezd36"), [&] { return KontrolaPrijezdu36(r36); }},
                 {QStringLiteral("E_ROdkudUlice36"), [&] { return KontrolaZacatkuCestyUlice(r36); }},
                 {QStringLiteral("E_ROdkudObec36"), [&] { return KontrolaZacatkuCestyObce(r36); }},
                 {QStringLiteral("E_ROdkudPsc36"), [&] { return KontrolaZacatkuCestyPSC(r36); }},
                 {QStringLiteral("E_RCilUlice36"), [&] { return KontrolaCileCestyUlice(r36); }},
                 {QStringLiteral("E_RCilObec36"), [&] { return KontrolaCileCestyObce(r36); }},
                 {QStringLiteral("E_RCilPsc36"), [&] { return KontrolaCileCestyPSC(r36); }},
                 {QStringLiteral("E_RCisPojist36"), [&] { return KontrolaCislaPojistence36(h, r36); }},
                 {QStringLiteral("E_RKodPoj36"), [&] { return KontrolaKoduPojistovny36(h, r36); }},
                 {QStringLiteral("E_RDia36"), [&] { return KontrolaDiagnozyRadku36(r36); }},
                 {QStringLiteral("E_RPocet36"), [&] { return KontrolaPoctuVykonu(r); }},
                 {QStringLiteral("E_RNah36"), [&] { return KontrolaNahrady36(r36); }}});
}

VysledekKontroly KontrolaRadkyVykonu80(const TRec_PojDoklady &h, const TRec_PojVykony80 &r80, const KontextRadku &k) {
  const TRec_PojVykony r = datumAPocet(r80);
  TDateTime od, do_;
  rozsah(k, r.id, od, do_);
  return proved({{QStringLiteral("E_RDatVyk80"), [&] { return KontrolaDatumuVykonu(h, r, do_, od); }},
                 {QStringLiteral("E_RPrijmeni80"), [&] { return KontrolaPrijmeni80(r80); }},
                 {QStringLiteral("E_RJmeno80"), [&] { return KontrolaJmena80(r80); }}});
}

VysledekKontroly KontrolaRadkyLeciva(const QString &t, const TRec_PojDoklady &h, const TRec_PojLeciva &r,
                                     const KontextRadku &k) {
  TDateTime od, do_;
  rozsah(k, r.id, od, do_);
  // The frequency check of drugs compares against the document's drug table, not against its
  // procedures.
  const TPametovaTabulka *tab = k.doklad ? k.doklad->leciva : nullptr;
  QList<Krok> kroky = {{QStringLiteral("E_RDatLec") + t, [&] { return KontrolaDatumuLeciva(h, r, do_, od); }},
                       {QStringLiteral("E_RTyp") + t, [&] { return KontrolaTypuLeciva(r); }},
                       {QStringLiteral("E_RKod") + t, [&] { return KontrolaKoduLeciva(h, r); }}};
  // Only type 03s has a location box. The other branch writes the type 03 box names in full, so
  // another line type would need a branch of its own.
  if (t == QLatin1String("03s"))
    kroky << Krok{QStringLiteral("E_RLok03s"), [&] { return KontrolaLokalizaceLeciva(r); }};
  else
    kroky << Krok{QStringLiteral("E_RZvl03"), [&] { return KontrolaZvlastniPolozkyLeciva(h, r); }}
          << Krok{QStringLiteral("E_RDia03"), [&] { return KontrolaDiagnozyLeciva(h, r); }};
  kroky << Krok{QStringLiteral("E_RMno") + t, [&] { return KontrolaMnozstviLeciva(r); }}
        << Krok{QStringLiteral("E_RKod") + t,
                [&] { return KontrolaOmezeniFrekvenceLeciva(h, r, k.novyDoklad, pomocna(k), tab, k.typOperace); }};
  return proved(kroky);
}

// Takes no line context, since aid lines have neither a date step nor a frequency step.
VysledekKontroly KontrolaRadkyPomucky(const QString &t, const TRec_PojDoklady &h, const TRec_PojLeciva &r) {
  QList<Krok> kroky = {{QStringLiteral("E_RKod") + t, [&] { return KontrolaKoduLeciva(h, r); }}};
  if (t == QLatin1String("14"))
    kroky << Krok{QStringLiteral("E_RZvl14"), [&] { return KontrolaZvlastniPolozkyLeciva(h, r); }};
  return proved(kroky);
}

VysledekKontroly KontrolaZahlaviDokladu(const TDokladEditoru &d, const QString &typdok, const KontextZahlavi &k) {
  // Takes the typed header by value and overwrites its identifying fields with those of the common
  // header, so the checks see one identity and the record held in the document stays unchanged. It
  // is generic because the four headers are different types.
  const auto s = [&d](auto h) {
    const TRec_PojDoklady &c = d.hlavicka;
    h.id = c.id;
    h.pacId = c.pacId;
    h.pracoviste = c.pracoviste;
    h.rok = c.rok;
    h.mesic = c.mesic;
    h.dokl = c.dokl;
    h.ldoklpo = c.ldoklpo;
    h.typdok = c.typdok;
    return h;
  };
  if (typdok == QLatin1String("12"))
    return KontrolaZahlavi12(s(d.hlavicka12), k);
  if (typdok == QLatin1String("14"))
    return KontrolaZahlavi14(s(d.hlavicka14), k);
  if (typdok == QLatin1String("34"))
    return KontrolaZahlavi34(s(d.hlavicka34), k);
  if (typdok == QLatin1String("36"))
    return KontrolaZahlavi36(s(d.hlavicka36), k);
  // Every type without a header record of its own ends here, and only this course receives the
  // other diagnoses.
  return KontrolaZahlavi(typdok, d.hlavicka, d.ostatniDiagnozy, k);
}

} // namespace hx::doklady
