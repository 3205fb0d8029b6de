// The look-ups' answers made into program records.
#include "comm/services/HX_U_eNeschop_Odpovedi.h"

namespace hx::eneschop {

namespace {

// Reduces an answer that may hold several items to the one record the program goes on with. Each
// Zvol function empties the target, takes the list out of the optional data, has a NaplnMD
// function lay it out as a table and passes that to zvol. The index that comes back points into
// the same list, and a NaplnRec function copies that item into the record. Table rows must
// therefore stay in list order. Optional values that are absent become empty ones on the way.
QString t(const std::optional<QString> &s) { return s.value_or(QString()); }
QDate d(const std::optional<QDate> &s) { return s.value_or(QDate()); }
// An absent date gives an empty QVariant, not one holding an invalid date.
QVariant datum(const std::optional<QDate> &s) { return s ? QVariant(*s) : QVariant(); }

// Street and house number with one blank between them, which stays even when either is absent.
QString adresaRadek(const AdresaUplnaType &a) { return t(a.Ulice) + QLatin1Char(' ') + t(a.CisloPopisne); }

/// The item the user takes: the only one when one is enough, else the dialog's row (0-based), -1 for none.
int zvol(const TTabulkaVyberu &tabulka, qsizetype pocet, bool jedenBezDialogu) {
  // Nothing to choose from, so the dialog is not opened.
  if (pocet == 0)
    return -1;
  if (pocet == 1 && jedenBezDialogu)
    return 0;
  const auto &vyber = VyberPolozkyENeschop();
  // The dialog answers with a row counted from 1. For three items, 1 gives index 0 and 3 gives
  // index 2, while 0 or 4 gives -1. Without an installed dialog the 0 stands for no choice.
  const int radek = vyber ? vyber(tabulka) : 0;
  return radek >= 1 && radek <= pocet ? radek - 1 : -1;
}

} // namespace

// Empty until a dialog is installed through the returned reference. Until then only a single item
// that needs no dialog can be chosen.
std::function<int(const TTabulkaVyberu &)> &VyberPolozkyENeschop() {
  static std::function<int(const TTabulkaVyberu &)> v;
  return v;
}

// The cells of a row must follow the order of the column names above them; nothing checks this.
// The index column counts from 0, unlike the row number the dialog returns. The same holds for the
// other tables.
TTabulkaVyberu NaplnMD_RegistraceIcpe(const QList<RegistraceIcpeVystupType> &seznam) {
  TTabulkaVyberu tab{TDruhVyberu::Icpe,
                     {QStringLiteral("index"), QStringLiteral("Icpe"), QStringLiteral("IcoPZS"),
                      QStringLiteral("NazevRegistrace"), QStringLiteral("JmenoLekare"), QStringLiteral("KodSSZ"),
                      QStringLiteral("DatumRegistrace")},
                     {}};
  for (qsizetype i = 0; i < seznam.size(); ++i) {
    const auto &z = seznam[i];
    tab.radky.append({int(i), t(z.Icpe), z.IcoPzs, t(z.NazevRegistrace), t(z.JmenoLekare), z.KodSSZ,
                      datum(z.DatumRegistrace)});
  }
  return tab;
}

TTabulkaVyberu NaplnMD_Adresy(const QList<AdresaUplnaType> &seznam) {
  TTabulkaVyberu tab{TDruhVyberu::Adresy,
                     {QStringLiteral("index"), QStringLiteral("Adresa"), QStringLiteral("Obec"), QStringLiteral("PSC")},
                     {}};
  for (qsizetype i = 0; i < seznam.size(); ++i) {
    const auto &z = seznam[i];
    tab.radky.append({int(i), adresaRadek(z), z.NazevObce, t(z.PostovniSmerovaciCislo)});
  }
  return tab;
}

TTabulkaVyberu NaplnMD_Zamestnani(const QList<ZamestnaniZamestnavatelemDpnType> &seznam) {
  TTabulkaVyberu tab{TDruhVyberu::Zamestnani,
                     {QStringLiteral("index"), QStringLiteral("Cinnost"), QStringLiteral("ZamestnaniOd"),
                      QStringLiteral("Zamestnavatel"), QStringLiteral("ICO"), QStringLiteral("Adresa"),
                      QStringLiteral("Obec"), QStringLiteral("PSC")},
                     {}};
  for (qsizetype i = 0; i < seznam.size(); ++i) {
    const auto &z = seznam[i];
    // A missing part is replaced by an empty record, so the item still gets its row and positions
    // in the table and in the list agree.
    const ZamestnaniDpnType zam = z.Zamestnani.value_or(ZamestnaniDpnType{});
    const ZamestnavatelDpnType zl = z.Zamestnavatel.value_or(ZamestnavatelDpnType{});
    QVariantList r{int(i), zam.NazevDruhuCinnosti, datum(zam.ZacatekVztahu), zl.NazevZamestnavatele,
                   t(zl.IdentifikacniCisloOrganizace)};
    // Three cells are added in both cases, so that a row has eight values for the eight columns,
    // with or without an address.
    if (z.AdresaUplna)
      r << adresaRadek(*z.AdresaUplna) << z.AdresaUplna->NazevObce << t(z.AdresaUplna->PostovniSmerovaciCislo);
    else
      r << QString() << QString() << QString();
    tab.radky.append(r);
  }
  return tab;
}

TTabulkaVyberu NaplnMD_Pripady(const QList<PripadDpnType> &seznam) {
  TTabulkaVyberu tab{TDruhVyberu::Pripady,
                     {QStringLiteral("index"), QStringLiteral("CisloRozhodnuti"), QStringLiteral("NazevPzs"),
                      QStringLiteral("JmenoLekare"), QStringLiteral("DatumVystaveni"), QStringLiteral("StavPripadu")},
                     {}};
  for (qsizetype i = 0; i < seznam.size(); ++i) {
    const auto &z = seznam[i];
    tab.radky.append({int(i), z.CisloRozhodnuti, t(z.NazevPzs), z.JmenoLekare, datum(z.DatumVystaveni), z.StavPripadu});
  }
  return tab;
}

// Only the ICPE and the KodSSZ are carried over; the other columns served the choice alone.
void NaplnRec_eNeschop_RegistraceIcpe(const RegistraceIcpeVystupType &z, TRec_eNeschop_RegistraceIcpe &r) {
  r = {};
  r.Icpe = t(z.Icpe);
  r.KodSSZ = z.KodSSZ;
}

void NaplnRec_eNeschop_AdresaUplna(const AdresaUplnaType &z, TRec_eNeschop_AdresaUplna &r) {
  r = {};
  r.Ulice = t(z.Ulice);
  // The text "123" gives 123; "40000" is a number but exceeds 32767 and gives 0, and "12a" gives 0
  // because toInt refuses the whole text.
  bool ok = false;
  const int c = t(z.CisloPopisne).toInt(&ok);
  // The record keeps the number in 16 bits; a number it cannot hold counts as none.
  r.CisloPopisne = ok && c >= -32768 && c <= 32767 ? qint16(c) : 0;
  r.CisloOrientacni = t(z.CisloOrientacni);
  r.CisloDomu = t(z.CisloDomu);
  r.NazevCastiObce = t(z.NazevCastiObce);
  r.NazevMestskeCasti = t(z.NazevMestskeCasti);
  r.NazevObce = z.NazevObce;
  r.PostovniSmerovaciCislo = t(z.PostovniSmerovaciCislo);
  r.KodStatu = t(z.KodStatu);
  r.NazevStatu = t(z.NazevStatu);
  r.NazevTypuAdresy = t(z.NazevTypuAdresy);
}

// The three parts are optional independently of each other, and a missing one leaves its fields at
// their defaults.
void NaplnRec_eNeschop_ZamestnaniZamestnavatelem(const ZamestnaniZamestnavatelemDpnType &z,
                                                 TRec_eNeschop_ZamestnaniZamestnavatelem &r) {
  r = {};
  if (z.Zamestnani) {
    r.Zamestnani.ZacatekVztahu = d(z.Zamestnani->ZacatekVztahu);
    r.Zamestnani.NazevDruhuCinnosti = z.Zamestnani->NazevDruhuCinnosti;
    // The identifier is an element of its own in the answer, so its text is taken only when the
    // element is present.
    if (z.Zamestnani->IdZamestnani)
      r.Zamestnani.IdZamestnani = z.Zamestnani->IdZamestnani->text;
  }
  if (z.Zamestnavatel) {
    r.Zamestnavatel.IdentifikacniCisloOrganizace = t(z.Zamestnavatel->IdentifikacniCisloOrganizace);
    r.Zamestnavatel.NazevZamestnavatele = z.Zamestnavatel->NazevZamestnavatele;
    r.Zamestnavatel.VariabilniSymbol = z.Zamestnavatel->VariabilniSymbol;
  }
  if (z.AdresaUplna)
    NaplnRec_eNeschop_AdresaUplna(*z.AdresaUplna, r.AdresaUplna);
}

void NaplnRec_eNeschop_PripadDpn(const PripadDpnType &z, TRec_eNeschop_PripadDpn &r) {
  r = {};
  r.CisloRozhodnuti = z.CisloRozhodnuti;
  r.Icpe = z.Icpe;
  r.NazevPzs = t(z.NazevPzs);
  r.JmenoLekare = z.JmenoLekare;
  r.RodneCislo = t(z.RodneCislo);
  r.Jmeno = z.Jmeno;
  r.Prijmeni = z.Prijmeni;
  r.DatumVystaveni = d(z.DatumVystaveni);
  r.StavPripadu = z.StavPripadu;
}

// Returns true only with a filled record. The record is emptied first, so values of an earlier
// look-up cannot survive a false result.
bool ZvolRegistraciIcpe(const std::optional<IkrDpnVratIcpeVystupDataType> &data, TRec_eNeschop_RegistraceIcpe &r) {
  r = {};
  // Absent data is treated as an empty list, which ends in false without a dialog.
  const auto seznam = data ? data->RegistraceIcpe : QList<RegistraceIcpeVystupType>{};
  const int i = zvol(NaplnMD_RegistraceIcpe(seznam), seznam.size(), true);
  if (i < 0)
    return false;
  NaplnRec_eNeschop_RegistraceIcpe(seznam[i], r);
  return true;
}

bool ZvolAdresu(const std::optional<IkrDpnVratAdresuPojistenceVystupDataType> &data, TRec_eNeschop_AdresaUplna &r) {
  r = {};
  const auto seznam = data ? data->Adresa : QList<AdresaUplnaType>{};
  // A single address is taken without asking, as with a single registration.
  const int i = zvol(NaplnMD_Adresy(seznam), seznam.size(), true);
  if (i < 0)
    return false;
  NaplnRec_eNeschop_AdresaUplna(seznam[i], r);
  return true;
}

bool ZvolZamestnani(const std::optional<IkrDpnVratZamestnavatelePojistenceVystupDataType> &data,
                    TRec_eNeschop_ZamestnaniZamestnavatelem &r) {
  r = {};
  const auto seznam = data ? data->ZamestnaniZamestnavatelem : QList<ZamestnaniZamestnavatelemDpnType>{};
  // Here even a single employment is put to the user, so one item and a declined dialog give
  // false.
  const int i = zvol(NaplnMD_Zamestnani(seznam), seznam.size(), false);
  if (i < 0)
    return false;
  NaplnRec_eNeschop_ZamestnaniZamestnavatelem(seznam[i], r);
  return true;
}

bool ZvolPripad(const std::optional<IkrDpnVratPripadyVystupDataType> &data, TRec_eNeschop_PripadDpn &r) {
  r = {};
  const auto seznam = data ? data->PripadDpn : QList<PripadDpnType>{};
  // A single case also needs the user's confirmation; without an installed dialog the result is
  // false whatever the list holds.
  const int i = zvol(NaplnMD_Pripady(seznam), seznam.size(), false);
  if (i < 0)
    return false;
  NaplnRec_eNeschop_PripadDpn(seznam[i], r);
  return true;
}

} // namespace hx::eneschop
