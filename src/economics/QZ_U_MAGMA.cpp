// The accounting system's record lines: each field trimmed, then cut or padded to its width.
#include "economics/QZ_U_MAGMA.h"

#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
using Z = TZarovnaniMagma;

// A short field's characters in place, written from the end, for the field it goes into: no text object per
// number, date or amount (a month's file has hundreds of thousands of them).
struct Kratky {
  char16_t znaky[32];
  qsizetype od = 32;
  void pred(char16_t c) { znaky[--od] = c; }
  void cislice(quint64 a) {
    do {
      pred(char16_t(u'0' + a % 10));
      a /= 10;
    } while (a != 0);
  }
  operator QStringView() const { return QStringView(znaky + od, 32 - od); }
};

Kratky cislo(qint64 n) {
  Kratky k;
  k.cislice(n < 0 ? quint64(0) - quint64(n) : quint64(n));
  if (n < 0)
    k.pred(u'-');
  return k;
}

Kratky datum(TDateTime den) {
  Kratky k;
  if (den.isNull()) {
    k.od -= 6;
    std::copy_n(u"301299", 6, k.znaky + k.od);
    return k;
  }
  // A month's invoices share a few dates: the last one's text is kept.
  thread_local double posledni = 0;
  thread_local Kratky text;
  if (den.days() == posledni)
    return text;
  const QDate d = den.toDate();
  if (d.isValid()) {
    // Day, month and year as two digits each, the year's first.
    int rok = 0, mesic = 0, vMesici = 0;
    d.getDate(&rok, &mesic, &vMesici);
    for (const int c : {rok % 100, mesic, vMesici}) {
      k.pred(char16_t(u'0' + c % 10));
      k.pred(char16_t(u'0' + c / 10));
    }
  }
  posledni = den.days();
  text = k;
  return k;
}

Kratky penize(Currency c) {
  Kratky k;
  const qint64 raw = c.raw();
  const quint64 absolutni = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
  quint64 zlomek = absolutni % quint64(Currency::Scale);
  if (zlomek != 0) {
    int mist = 4;
    while (zlomek % 10 == 0) {
      zlomek /= 10;
      --mist;
    }
    for (int i = 0; i < mist; ++i, zlomek /= 10)
      k.pred(char16_t(u'0' + zlomek % 10));
    k.pred(u',');
  }
  k.cislice(absolutni / quint64(Currency::Scale));
  if (raw < 0)
    k.pred(u'-');
  return k;
}

// A whole number below a thousand million millions is its digits, as the shortest form would write it; the rest
// (fractions, the negative zero, huge values) takes Qt's shortest form.
bool celeCislo(double d) { return d == std::trunc(d) && std::fabs(d) < 1e15 && !(d == 0 && std::signbit(d)); }

} // namespace

void TQZ_F_MAGMA::init() {
  oddelovac = QStringLiteral(" ");
  texty.clear();
  poc_texty = 0;
  veta.clear();
  Rec_UEDat_Sum = {};
  Rec_UEDat_SumP = {};
  m_radekAdresy.clear();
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
  // All that stands between the fields is then ASCII, so a field coded alone gives the bytes its line coded whole
  // would (a surrogate pair never spans a field's edge).
  m_bajty = m_soubor && oddelovac.size() == 1 && oddelovac.front().unicode() < 0x80;
  if (m_bajty) {
    const qsizetype n = qsizetype(std::strlen(znacka));
    if (m_radek.size() < n)
      m_radek.resize(512);
    std::copy_n(znacka, n, m_radek.data());
    m_delka = n;
    return;
  }
  veta.resize(0);
  veta.append(QLatin1String(znacka));
}

void TQZ_F_MAGMA::dokonci() {
  if (m_bajty) {
    if (m_radek.size() < m_delka + 2)
      m_radek.resize(2 * (m_delka + 2));
    char *z = m_radek.data() + m_delka;
    z[0] = '\r';
    z[1] = '\n';
    m_soubor->append(m_radek.constData(), m_delka + 2);
    m_delka = 0;
    m_bajty = false;
    return;
  }
  // The line keeps a copy of its own size; the record's buffer, grown to the longest record, serves the next.
  if (m_soubor)
    pridejRadek(veta);
  else
    pridejRadek(QString(veta.constData(), veta.size()));
  veta.resize(0);
}

void TQZ_F_MAGMA::PridejPole(QStringView text, int sirka, bool posledni, TZarovnaniMagma zarovnani) {
  // Written in place: a month's file has a few hundred thousand fields. A field that neither starts nor ends with a
  // blank needs no trimming.
  const auto bezOkraje = [](char16_t c) { return c > u' ' && c < 0x7F; };
  const QStringView t = (text.isEmpty() || (bezOkraje(text.front().unicode()) && bezOkraje(text.back().unicode()))
                             ? text
                             : text.trimmed())
                            .left(sirka);
  const qsizetype mezery = sirka - t.size();
  const qsizetype oddeleni = posledni ? 0 : oddelovac.size();
  // The field fills its width exactly (a character the page lacks is one byte too), so the line grows once per
  // field.
  const qsizetype potreba = t.size() + mezery + oddeleni;
  if (m_bajty) {
    if (m_radek.size() < m_delka + potreba)
      m_radek.resize(2 * (m_delka + potreba));
    char *z = m_radek.data() + m_delka;
    if (zarovnani == Z::R)
      z = std::fill_n(z, mezery, ' ');
    // A field of ASCII is its own bytes; from the first other character on (never the second of a pair) the page's.
    const char16_t *u = t.utf16();
    qsizetype i = 0;
    while (i < t.size() && u[i] < 0x80) {
      z[i] = char(u[i]);
      ++i;
    }
    z += i;
    if (i < t.size())
      z += hx::text::zakodujDo(t.sliced(i), hx::text::KodovaStranka::Win1250, z);
    if (zarovnani != Z::R)
      z = std::fill_n(z, mezery, ' ');
    if (oddeleni)
      *z++ = char(oddelovac.front().unicode());
    m_delka = z - m_radek.constData();
    return;
  }
  const qsizetype od = veta.size();
  veta.resize(od + potreba);
  char16_t *z = reinterpret_cast<char16_t *>(veta.data()) + od;
  if (zarovnani == Z::R)
    z = std::fill_n(z, mezery, u' ');
  z = std::copy_n(t.utf16(), t.size(), z);
  if (zarovnani != Z::R)
    z = std::fill_n(z, mezery, u' ');
  std::copy_n(oddelovac.constData(), oddeleni, reinterpret_cast<QChar *>(z));
}

QString TQZ_F_MAGMA::DatumNaText(TDateTime d) { return QStringView(datum(d)).toString(); }

QString TQZ_F_MAGMA::PenizeNaText(Currency c) { return QStringView(penize(c)).toString(); }

QString TQZ_F_MAGMA::RealNaText(double d) {
  if (celeCislo(d))
    return QStringView(cislo(qint64(d))).toString();
  QString t = QString::number(d, 'f', QLocale::FloatingPointShortest);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

namespace {
// A real number right-aligned, whole ones without a text object.
void realne(TQZ_F_MAGMA &w, double d, int sirka, bool posledni) {
  if (celeCislo(d))
    w.PridejPole(cislo(qint64(d)), sirka, posledni, Z::R);
  else
    w.PridejPole(TQZ_F_MAGMA::RealNaText(d), sirka, posledni, Z::R);
}
} // namespace

void TQZ_F_MAGMA::VlozPozn(const QString &text) {
  // Into a file the mark and the text are coded one after the other, without a line made of them first.
  if (m_soubor) {
    m_soubor->append("; ", 2);
    hx::text::pripojZakodovane(text, hx::text::KodovaStranka::Win1250, *m_soubor);
    m_soubor->append("\r\n", 2);
    return;
  }
  pridejRadek(QStringLiteral("; ") + text);
}

void TQZ_F_MAGMA::Vloz_ADR(const TRec_UEDat_ADR &r) {
  // The same record with the same separator is the same line (the zero and the negative zero, equal yet of two
  // signs, are told apart).
  const bool stejna = m_soubor && !m_radekAdresy.isEmpty() && oddelovac == m_oddelovacAdresy && r == m_adresa &&
                      std::signbit(r.Penale) == std::signbit(m_adresa.Penale);
  if (stejna) {
    m_soubor->append(m_radekAdresy);
    return;
  }
  const qsizetype od = m_soubor ? m_soubor->size() : 0;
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
  PridejPole(penize(r.Kredit * 100), 13, false, Z::R);
  PridejPole(cislo(r.PP), 2, false, Z::R);
  PridejPole(r.KM, 3, false, Z::R);
  PridejPole(r.D, 1, false, Z::L);
  PridejPole(r.Up, 2, false, Z::L);
  realne(*this, r.Penale * 1000, 5, true);
  dokonci();
  if (m_soubor) {
    m_adresa = r;
    m_oddelovacAdresy = oddelovac;
    m_radekAdresy = m_soubor->sliced(od);
  }
}

void TQZ_F_MAGMA::Vloz_DOK(const TRec_UEDat_DOK &r) {
  zacni("DOK=");
  PridejPole(r.DD, 4, false, Z::L);
  PridejPole(cislo(r.InterC), 8, false, Z::R);
  PridejPole(r.AB, 2, false, Z::L);
  PridejPole(cislo(r.CAdresy), 8, false, Z::R);
  PridejPole(datum(r.DDokl), 6, false, Z::L);
  PridejPole(datum(r.Valuta), 6, false, Z::L);
  PridejPole(datum(r.DSpl), 6, false, Z::L);
  PridejPole(datum(r.DUct), 6, false, Z::L);
  PridejPole(r.SP, 2, false, Z::L);
  PridejPole(r.D, 1, false, Z::L);
  // The pattern "#" writes nothing for 0.
  PridejPole(r.PP == 0 ? QStringView() : QStringView(cislo(r.PP)), 2, false, Z::R);
  PridejPole(r.VarSymbol, 12, false, Z::L);
  PridejPole(r.ParSymbol, 12, false, Z::L);
  PridejPole(r.Objednavka, 12, false, Z::L);
  PridejPole(r.KM, 3, false, Z::R);
  realne(*this, r.Kurz, 9, false);
  PridejPole(cislo(r.Jedn), 4, false, Z::R);
  PridejPole(datum(r.Datum), 6, false, Z::L);
  PridejPole(penize(r.SumaCelkom), 13, false, Z::R);
  PridejPole(penize(r.SumaHM), 13, false, Z::R);
  PridejPole(penize(r.SumaDane), 13, false, Z::R);
  PridejPole(r.Stredisko, 20, false, Z::L);
  PridejPole(r.NaklJedn, 20, false, Z::L);
  PridejPole(r.Zakazka, 20, false, Z::L);
  PridejPole(r.Projekt, 20, false, Z::L);
  PridejPole(cislo(r.Spros), 6, false, Z::R);
  PridejPole(datum(r.DatDPH), 6, false, Z::L);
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
  w.PridejPole(penize(r.ZakladDane), 13, false, Z::R);
  w.PridejPole(penize(r.ZakladDaneZao), 13, false, Z::R);
  w.PridejPole(penize(r.SumaDane), 13, false, Z::R);
  w.PridejPole(penize(zaokrouhlena), 13, true, Z::R);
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
  PridejPole(penize(r.SumaUctovan), 13, false, Z::R);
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
  PridejPole(datum(r.Ddokl), 6, false, Z::L);
  PridejPole(penize(r.PrijemCelkom), 13, false, Z::R);
  PridejPole(penize(r.VydajCelkom), 13, false, Z::R);
  PridejPole(penize(r.Zostatok), 13, false, Z::R);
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
  PridejPole(penize(r.KurzRozd), 11, false, Z::R);
  PridejPole(r.KurzRozdMD, 1, false, Z::L);
  PridejPole(penize(r.SkontovHM), 11, false, Z::R);
  PridejPole(r.SkontoMD, 1, false, Z::L);
  PridejPole(penize(r.Zaokruhl), 11, false, Z::R);
  PridejPole(r.ZaokruhlMD, 1, false, Z::L);
  PridejPole(penize(r.SumavHM), 13, false, Z::R);
  PridejPole(r.Protistrana, 1, false, Z::L);
  PridejPole(r.KCM, 3, false, Z::L);
  PridejPole(penize(r.SumavCM), 3, false, Z::R);
  PridejPole(r.AB, 2, false, Z::L);
  PridejPole(cislo(r.CAdresy), 8, false, Z::R);
  PridejPole(r.D, 1, false, Z::L);
  PridejPole(r.DnK, 4, false, Z::L);
  PridejPole(penize(r.SumaDane), 11, false, Z::R);
  PridejPole(datum(r.DatDo), 6, false, Z::L);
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
