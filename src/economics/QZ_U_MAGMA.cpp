// The accounting system's record lines: each field trimmed, then cut or padded to its width.
#include "economics/QZ_U_MAGMA.h"

#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

namespace {
using Z = TZarovnaniMagma;

// A whole number's digits in place, for the field it is written into: no text object per number.
struct Cislo {
  char16_t znaky[24];
  qsizetype od = 24;
  explicit Cislo(qint64 n) {
    quint64 a = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    do {
      znaky[--od] = char16_t(u'0' + a % 10);
      a /= 10;
    } while (a != 0);
    if (n < 0)
      znaky[--od] = u'-';
  }
  operator QStringView() const { return QStringView(znaky + od, 24 - od); }
};

Cislo cislo(qint64 n) { return Cislo(n); }
} // namespace

void TQZ_F_MAGMA::init() {
  oddelovac = QStringLiteral(" ");
  texty.clear();
  poc_texty = 0;
  veta.clear();
  Rec_UEDat_Sum = {};
  Rec_UEDat_SumP = {};
}

void TQZ_F_MAGMA::pridejRadek(const QString &radek) {
  if (m_soubor) {
    hx::text::pripojZakodovane(radek, hx::text::KodovaStranka::Win1250, *m_soubor);
    *m_soubor += "\r\n";
    return;
  }
  texty << radek;
  poc_texty = int(texty.size()) - 1;
}

void TQZ_F_MAGMA::zacni(const char *znacka) {
  veta.resize(0);
  veta.append(QLatin1String(znacka));
}

void TQZ_F_MAGMA::dokonci() {
  // The line keeps a copy of its own size; the record's buffer, grown to the longest record, serves the next.
  if (m_soubor)
    pridejRadek(veta);
  else
    pridejRadek(QString(veta.constData(), veta.size()));
  veta.resize(0);
}

void TQZ_F_MAGMA::PridejPole(QStringView text, int sirka, bool posledni, TZarovnaniMagma zarovnani) {
  // Appended in place: a month's file has a few hundred thousand fields.
  const QStringView t = text.trimmed().left(sirka);
  const qsizetype mezery = sirka - t.size();
  if (zarovnani == Z::R)
    veta.resize(veta.size() + mezery, QLatin1Char(' '));
  veta.append(t);
  if (zarovnani != Z::R)
    veta.resize(veta.size() + mezery, QLatin1Char(' '));
  if (!posledni)
    veta += oddelovac;
}

QString TQZ_F_MAGMA::DatumNaText(TDateTime datum) {
  if (datum.isNull())
    return QStringLiteral("301299");
  const QDate d = datum.toDate();
  if (!d.isValid())
    return QString();
  // Written out by hand: the locale's formatter costs more than the rest of a record.
  int rok = 0, mesic = 0, den = 0;
  d.getDate(&rok, &mesic, &den);
  const int cisla[] = {den, mesic, rok % 100};
  QString t(6, QLatin1Char('0'));
  for (int i = 0; i < 3; ++i) {
    t[2 * i] = QLatin1Char(char('0' + cisla[i] / 10));
    t[2 * i + 1] = QLatin1Char(char('0' + cisla[i] % 10));
  }
  return t;
}

QString TQZ_F_MAGMA::PenizeNaText(Currency c) {
  // Written into a buffer of its own: each record has several amounts, a month tens of thousands.
  const qint64 raw = c.raw();
  const quint64 absolutni = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
  char znaky[32];
  char *konec = znaky + sizeof znaky;
  char *z = konec;
  quint64 zlomek = absolutni % quint64(Currency::Scale);
  if (zlomek != 0) {
    int mist = 4;
    while (zlomek % 10 == 0) {
      zlomek /= 10;
      --mist;
    }
    for (int i = 0; i < mist; ++i, zlomek /= 10)
      *--z = char('0' + zlomek % 10);
    *--z = ',';
  }
  quint64 cele = absolutni / quint64(Currency::Scale);
  do {
    *--z = char('0' + cele % 10);
    cele /= 10;
  } while (cele != 0);
  if (raw < 0)
    *--z = '-';
  return QString::fromLatin1(z, konec - z);
}

QString TQZ_F_MAGMA::RealNaText(double d) {
  QString t = QString::number(d, 'f', QLocale::FloatingPointShortest);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

void TQZ_F_MAGMA::VlozPozn(const QString &text) { pridejRadek(QStringLiteral("; ") + text); }

void TQZ_F_MAGMA::Vloz_ADR(const TRec_UEDat_ADR &r) {
  zacni("ADR=");
  PridejPole(r.AB, 2, false, Z::L);
  PridejPole(cislo(r.CAdresy), 8, false, Z::R);
  PridejPole(r.Matchcode, 15, false, Z::L);
  PridejPole(r.Nazov1, 30, false, Z::L);
  PridejPole(r.Nazov2, 30, false, Z::L);
  PridejPole(r.Kontakt, 30, false, Z::L);
  PridejPole(r.Ulica, 30, false, Z::L);
  PridejPole(r.Stat == QLatin1String("CR") ? QStringLiteral("CZ") : r.Stat, 3, false, Z::L);
  PridejPole(r.PSC, 7, false, Z::L);
  PridejPole(r.Mesto, 23, false, Z::L);
  PridejPole(r.ICO, 20, false, Z::L);
  PridejPole(r.DRC, 20, false, Z::L);
  PridejPole(r.Telefon, 15, false, Z::L);
  PridejPole(r.Fax, 15, false, Z::L);
  PridejPole(r.Email, 15, false, Z::L);
  PridejPole(PenizeNaText(r.Kredit * 100), 13, false, Z::R);
  PridejPole(cislo(r.PP), 2, false, Z::R);
  PridejPole(r.KM, 3, false, Z::R);
  PridejPole(r.D, 1, false, Z::L);
  PridejPole(r.Up, 2, false, Z::L);
  PridejPole(RealNaText(r.Penale * 1000), 5, true, Z::R);
  dokonci();
}

void TQZ_F_MAGMA::Vloz_DOK(const TRec_UEDat_DOK &r) {
  zacni("DOK=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(r.AB, 2, false, Z::L);
  PridejPole(cislo(r.CAdresy), 8, false, Z::R);
  PridejPole(DatumNaText(r.DDokl), 6, false, Z::L);
  PridejPole(DatumNaText(r.Valuta), 6, false, Z::L);
  PridejPole(DatumNaText(r.DSpl), 6, false, Z::L);
  PridejPole(DatumNaText(r.DUct), 6, false, Z::L);
  PridejPole(r.SP, 2, false, Z::L);
  PridejPole(r.D, 1, false, Z::L);
  // The pattern "#" writes nothing for 0.
  PridejPole(r.PP == 0 ? QStringView() : QStringView(cislo(r.PP)), 2, false, Z::R);
  PridejPole(r.VarSymbol, 12, false, Z::L);
  PridejPole(r.ParSymbol, 12, false, Z::L);
  PridejPole(r.Objednavka, 12, false, Z::L);
  PridejPole(r.KM, 3, false, Z::R);
  PridejPole(RealNaText(r.Kurz), 9, false, Z::R);
  PridejPole(cislo(r.Jedn), 4, false, Z::R);
  PridejPole(DatumNaText(r.Datum), 6, false, Z::L);
  PridejPole(PenizeNaText(r.SumaCelkom), 13, false, Z::R);
  PridejPole(PenizeNaText(r.SumaHM), 13, false, Z::R);
  PridejPole(PenizeNaText(r.SumaDane), 13, false, Z::R);
  PridejPole(r.Stredisko, 20, false, Z::L);
  PridejPole(r.NaklJedn, 20, false, Z::L);
  PridejPole(r.Zakazka, 20, false, Z::L);
  PridejPole(r.Projekt, 20, false, Z::L);
  PridejPole(cislo(r.Spros), 6, false, Z::R);
  PridejPole(DatumNaText(r.DatDPH), 6, false, Z::L);
  PridejPole(r.P1, 20, false, Z::L);
  PridejPole(r.P2, 20, false, Z::L);
  PridejPole(r.P3, 20, false, Z::L);
  PridejPole(r.P4, 20, true, Z::L);
  dokonci();
  Rec_UEDat_Sum.DD = r.DD;
  Rec_UEDat_Sum.InterC = r.InterC;
  ++Rec_UEDat_Sum.PocDok;
}

namespace {
template <typename T>
void danovyRadek(TQZ_F_MAGMA &w, const T &r, Currency zaokrouhlena) {
  w.PridejPole(r.DD, 4, false, Z::L);
  w.PridejPole(cislo(r.InterC), 8, false, Z::R);
  w.PridejPole(r.D, 1, false, Z::L);
  w.PridejPole(r.DnK, 4, false, Z::L);
  w.PridejPole(TQZ_F_MAGMA::PenizeNaText(r.ZakladDane), 13, false, Z::R);
  w.PridejPole(TQZ_F_MAGMA::PenizeNaText(r.ZakladDaneZao), 13, false, Z::R);
  w.PridejPole(TQZ_F_MAGMA::PenizeNaText(r.SumaDane), 13, false, Z::R);
  w.PridejPole(TQZ_F_MAGMA::PenizeNaText(zaokrouhlena), 13, true, Z::R);
}
} // namespace

void TQZ_F_MAGMA::Vloz_DAN(const TRec_UEDat_DAN &r) {
  zacni("DAN=");
  danovyRadek(*this, r, r.SumaDZaokr);
  dokonci();
  Rec_UEDat_Sum.DD = r.DD;
  Rec_UEDat_Sum.InterC = r.InterC;
  ++Rec_UEDat_Sum.PocDan;
}

void TQZ_F_MAGMA::Vloz_PDN(const TRec_UEDat_PDN &r) {
  zacni("PDN=");
  danovyRadek(*this, r, r.SumaDzaokr);
  dokonci();
  Rec_UEDat_SumP.DD = r.DD;
  Rec_UEDat_SumP.InterC = r.InterC;
  ++Rec_UEDat_SumP.PocPDN;
}

void TQZ_F_MAGMA::Vloz_UCT(const TRec_UEDat_UCT &r) {
  zacni("UCT=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(r.Ucet, 8, false, Z::L);
  PridejPole(PenizeNaText(r.SumaUctovan), 13, false, Z::R);
  PridejPole(r.S, 1, false, Z::L);
  PridejPole(r.Textuctovania, 30, false, Z::L);
  PridejPole(r.Stredisko, 20, false, Z::L);
  PridejPole(r.NaklJedn, 20, false, Z::L);
  PridejPole(r.Zakazka, 20, false, Z::L);
  PridejPole(r.Projekt, 20, false, Z::L);
  PridejPole(cislo(r.Spros), 6, true, Z::R);
  dokonci();
  Rec_UEDat_Sum.DD = r.DD;
  Rec_UEDat_Sum.InterC = r.InterC;
  ++Rec_UEDat_Sum.PocUct;
}

void TQZ_F_MAGMA::Vloz_PHL(const TRec_UEDat_PHL &r) {
  zacni("PHL=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(DatumNaText(r.Ddokl), 6, false, Z::L);
  PridejPole(PenizeNaText(r.PrijemCelkom), 13, false, Z::R);
  PridejPole(PenizeNaText(r.VydajCelkom), 13, false, Z::R);
  PridejPole(PenizeNaText(r.Zostatok), 13, false, Z::R);
  PridejPole(cislo(r.Prd), 4, false, Z::R);
  PridejPole(cislo(r.MaxCis), 8, false, Z::R);
  PridejPole(r.Obsah, 30, true, Z::L);
  dokonci();
  Rec_UEDat_SumP.DD = r.DD;
  Rec_UEDat_SumP.InterC = r.InterC;
  ++Rec_UEDat_SumP.PocPHL;
}

void TQZ_F_MAGMA::Vloz_PRD(const TRec_UEDat_PRD &r) {
  zacni("PRD=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(cislo(r.Kop), 4, false, Z::L);
  PridejPole(r.S, 1, false, Z::L);
  PridejPole(r.Ro, 2, false, Z::L);
  PridejPole(r.FaDD, 4, false, Z::L);
  PridejPole(cislo(r.CDokl), 8, false, Z::R);
  PridejPole(r.VarSymbol, 12, false, Z::L);
  PridejPole(PenizeNaText(r.KurzRozd), 11, false, Z::R);
  PridejPole(r.KurzRozdMD, 1, false, Z::L);
  PridejPole(PenizeNaText(r.SkontovHM), 11, false, Z::R);
  PridejPole(r.SkontoMD, 1, false, Z::L);
  PridejPole(PenizeNaText(r.Zaokruhl), 11, false, Z::R);
  PridejPole(r.ZaokruhlMD, 1, false, Z::L);
  PridejPole(PenizeNaText(r.SumavHM), 13, false, Z::R);
  PridejPole(r.Protistrana, 1, false, Z::L);
  PridejPole(r.KCM, 3, false, Z::L);
  PridejPole(PenizeNaText(r.SumavCM), 3, false, Z::R);
  PridejPole(r.AB, 2, false, Z::L);
  PridejPole(cislo(r.CAdresy), 8, false, Z::R);
  PridejPole(r.D, 1, false, Z::L);
  PridejPole(r.DnK, 4, false, Z::L);
  PridejPole(PenizeNaText(r.SumaDane), 11, false, Z::R);
  PridejPole(DatumNaText(r.DatDo), 6, false, Z::L);
  PridejPole(r.Stredisko, 20, false, Z::L);
  PridejPole(r.NaklJedn, 20, false, Z::L);
  PridejPole(r.Zakazka, 20, false, Z::L);
  PridejPole(r.Projekt, 20, false, Z::L);
  PridejPole(cislo(r.Spros), 6, false, Z::R);
  PridejPole(r.Obsah, 30, true, Z::L);
  dokonci();
  Rec_UEDat_SumP.DD = r.DD;
  Rec_UEDat_SumP.InterC = r.InterC;
  ++Rec_UEDat_SumP.PocPRD;
}

void TQZ_F_MAGMA::Vloz_SUM(const TRec_UEDat_SUM &r) {
  zacni("SUM=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(cislo(r.PocDok), 6, false, Z::R);
  PridejPole(cislo(r.PocUct), 6, false, Z::R);
  PridejPole(cislo(r.PocDan), 6, false, Z::R);
  PridejPole(cislo(r.PocFRD), 6, true, Z::R);
  dokonci();
}

void TQZ_F_MAGMA::Vloz_SUMP(const TRec_UEDat_SUMP &r) {
  zacni("SUM=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(cislo(r.PocPHL), 6, false, Z::R);
  PridejPole(cislo(r.PocPRD), 6, false, Z::R);
  PridejPole(cislo(r.PocPDN), 6, true, Z::R);
  dokonci();
}

void TQZ_F_MAGMA::ZapisSumy() {
  if (Rec_UEDat_Sum.InterC != 0)
    Vloz_SUM(Rec_UEDat_Sum);
  if (Rec_UEDat_SumP.InterC != 0)
    Vloz_SUMP(Rec_UEDat_SumP);
  Rec_UEDat_Sum = {};
  Rec_UEDat_SumP = {};
  pridejRadek(QStringLiteral(";"));
}

void TQZ_F_MAGMA::Vysledek(QStringList &cil) {
  cil = std::move(texty);
  texty.clear();
  poc_texty = 0;
}
