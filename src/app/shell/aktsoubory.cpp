// Codebook update files: kinds, file-name grammar, folder search, manifest entries, register check and rights hint.
#include "app/shell/aktsoubory.h"

#include "app/shell/rozbaleni.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "core/data/Parametry.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace {

// Turns codebook file names into records of group, kind and version, and finds out which of them
// the register lacks. A folder search and a manifest entry are two separate ways in; both build
// their name patterns from the list of DruhyCiselniku, so a change to the registry changes what is
// recognised. Folder results gather in a list the caller owns and passes from kind to kind.
// ProverRegistrCiselniku then sorts that list and strips what the database already holds.
const QString kVZP = QStringLiteral("VZP");
const QString kSUKL = QStringLiteral("SUKL");
const QString kPredponaVZP = QStringLiteral("CisVZP_");
const QString kPredponaSUKL = QStringLiteral("CisSUKL_");
const QString kZnackaVerze = QStringLiteral("#VERZE#");

// The rights of the drug-agency kinds do not follow the "CIS" + code rule of the insurer kinds.
QString pravoDruhu(const QString &skupina, const QString &typ) {
  if (skupina == kSUKL) {
    if (typ == QLatin1String("HrazeneLP"))
      return QStringLiteral("CISSHLP");
    if (typ == QLatin1String("NehrazeneLP"))
      return QStringLiteral("CISSNLP");
    if (typ == QLatin1String("IPLP"))
      return QStringLiteral("CISSIPLP");
  }
  return QStringLiteral("CIS") + typ;
}

// Accepts one to nine ASCII digits. The length limit keeps toInt within range, as 999999999 still
// fits a qint32; on refusal cislo is left untouched.
bool jeCislo(const QString &text, qint32 &cislo) {
  if (text.isEmpty() || text.size() > 9)
    return false;
  for (const QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
      return false;
  cislo = text.toInt();
  return true;
}

} // namespace

QList<TDruhCiselniku> DruhyCiselniku() {
  if (CisVZP_Ciselniky().isEmpty() || CisSUKL_Ciselniky().isEmpty())
    NaplnRegistrCiselniku();
  QList<TDruhCiselniku> druhy;
  int poradi = 0;
  for (const TCisVZP_Ciselnik &c : CisVZP_Ciselniky())
    druhy.append({kVZP, ++poradi, c.typ, c.transFile, pravoDruhu(kVZP, c.typ)});
  // Numbering starts again at 1, so poradi identifies a kind only together with skupina.
  poradi = 0;
  for (const TCisSUKL_Ciselnik &c : CisSUKL_Ciselniky())
    druhy.append({kSUKL, ++poradi, c.typ, c.transFile, pravoDruhu(kSUKL, c.typ)});
  return druhy;
}

bool JeZapnutaAktualizaceCiselniku(const TRec_Parametry &parametry, const TDruhCiselniku &druh) {
  const TRec_Parametry_AktCisVZP &v = parametry.aktCisVZP;
  const TRec_Parametry_AktCisSUKL &s = parametry.aktCisSUKL;
  const std::pair<const char *, bool> prepinace[] = {
      {"VYK", v.VYK},     {"SVY", v.SVY},     {"DOP", v.DOP},           {"ODB", v.ODB},         {"MKN", v.MKN},
      {"HVL", v.HVL},     {"IVL", v.IVL},     {"PZT", v.PZT},           {"STO", v.STO},         {"FON", v.FON},
      {"DPECE", v.DPECE}, {"NLEKY", v.NLEKY}, {"AMBULEKY", v.AMBULEKY}, {"VYKFROM", v.VYKFROM}, {"OMEODB", v.OMEODB},
  };
  if (druh.skupina == kSUKL) {
    if (druh.typ == QLatin1String("HrazeneLP"))
      return s.HrazeneLP;
    if (druh.typ == QLatin1String("NehrazeneLP"))
      return s.NehrazeneLP;
    if (druh.typ == QLatin1String("IPLP"))
      return s.IPLP;
    return false;
  }
  for (const auto &[typ, zapnuto] : prepinace)
    if (druh.typ == QLatin1String(typ))
      return zapnuto;
  // A kind missing from the table counts as switched off, so a new registry entry is not updated
  // automatically until it gets a line there.
  return false;
}

QString PevnaCastNazvu(const TDruhCiselniku &druh) {
  QString pevna = druh.transFile;
  // QString::remove edits in place, hence the copy: SCAU_BEZ_UHRAD#VERZE# gives SCAU_BEZ_UHRAD.
  return pevna.remove(kZnackaVerze);
}

void NajdiSouboryCiselniku(const QString &slozka, const TDruhCiselniku &druh, QList<TRec_AktSoubor> &seznam) {
  const bool sukl = druh.skupina == kSUKL;
  const QString predpona = (sukl ? kPredponaSUKL : kPredponaVZP) + PevnaCastNazvu(druh);
  const QDir dir(slozka);
  // Windows matched these names without regard to case; so does the search here.
  const QFileInfoList soubory =
      dir.entryInfoList({predpona + QLatin1Char('*')}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo &f : soubory) {
    const QString nazev = f.fileName();
    if (!nazev.startsWith(predpona, Qt::CaseInsensitive))
      continue;
    QString textVerze;
    // With the prefix CisSUKL_SCAU (12 characters) the dot must stand at index 20; a
    // CisSUKL_SCAU_BEZ_UHRAD name has a letter there, so the other kind's file is skipped.
    if (sukl) {
      // Eight characters of the issue date, then the extension.
      if (nazev.size() < predpona.size() + 10 || nazev.at(predpona.size() + 8) != QLatin1Char('.'))
        continue;
      textVerze = nazev.mid(predpona.size(), 8);
    } else {
      // CisVZP_STOMAG1234.zip has a 13-character prefix and its last dot at 17, so the version is
      // 1234. Without a dot past the prefix the whole rest is taken, and jeCislo decides.
      const qsizetype tecka = nazev.lastIndexOf(QLatin1Char('.'));
      textVerze =
          tecka > predpona.size() ? nazev.mid(predpona.size(), tecka - predpona.size()) : nazev.mid(predpona.size());
    }
    qint32 verze = 0;
    // Also keeps STO (CisVZP_STOMAG) from taking the files of SVY (CisVZP_STOMAGVY).
    if (!jeCislo(textVerze, verze))
      continue;
    const qint64 cas = f.lastModified().toMSecsSinceEpoch();
    auto it = std::find_if(seznam.begin(), seznam.end(),
                           [&](const TRec_AktSoubor &s) { return s.typ == druh.typ && s.verze == verze; });
    // Keeps one entry per kind and version. On equal write times the one found first stays; a
    // replacement goes to the end of the list.
    if (it != seznam.end()) {
      if (it->time >= cas)
        continue;
      seznam.erase(it);
    }
    seznam.append({druh.skupina, druh.typ, verze, cas, nazev, {}});
  }
}

std::optional<TRec_AktSoubor> RozpoznejPolozkuManifestu(const QString &polozka, bool *chybnaVerze) {
  // The entry becomes a path in the update folder: only a bare file name may.
  if (!hx::shell::JeBezpecnyNazevPolozky(polozka) || polozka.contains(QLatin1Char('/')))
    return std::nullopt;
  const QList<TDruhCiselniku> druhy = DruhyCiselniku();
  auto verzeZTextu = [chybnaVerze](const QString &text, qint32 &verze) {
    if (jeCislo(text, verze))
      return true;
    if (chybnaVerze)
      *chybnaVerze = true;
    return false;
  };
  for (const TDruhCiselniku &d : druhy) {
    if (d.skupina != kVZP)
      continue;
    const QString vzor = kPredponaVZP + d.transFile;
    // The first kind whose pattern occurs decides, and a bad version ends the search instead of
    // trying the next kind. A base name that begins with another's must therefore come earlier in
    // the registry: against STOMAG, a STOMAGVY entry would leave a version starting with VY.
    const qsizetype pozice = polozka.indexOf(vzor);
    if (pozice < 0)
      continue;
    const qsizetype od = pozice + vzor.size();
    const qsizetype tecka = polozka.lastIndexOf(QLatin1Char('.'));
    const QString text = tecka >= od ? polozka.mid(od, tecka - od) : polozka.mid(od);
    qint32 verze = 0;
    if (!verzeZTextu(text, verze))
      return std::nullopt;
    return TRec_AktSoubor{kVZP, d.typ, verze, 0, polozka, {}};
  }
  for (const TDruhCiselniku &d : druhy) {
    if (d.skupina != kSUKL)
      continue;
    const QString vzor = kPredponaSUKL + PevnaCastNazvu(d);
    const qsizetype pozice = polozka.indexOf(vzor);
    // The length rule keeps HrazeneLP (SCAU) from taking the entries of NehrazeneLP (SCAU_BEZ_UHRAD).
    if (pozice < 0 || polozka.size() != vzor.size() + 4 + 8)
      continue;
    // Eight characters after the pattern are the version; the last four, room for a dot and a
    // three-letter extension, are not examined. For SCAU the whole entry has 12 + 8 + 4 = 24
    // characters.
    qint32 verze = 0;
    if (!verzeZTextu(polozka.mid(pozice + vzor.size(), 8), verze))
      return std::nullopt;
    return TRec_AktSoubor{kSUKL, d.typ, verze, 0, polozka, {}};
  }
  return std::nullopt;
}

void ProverRegistrCiselniku(QList<TRec_AktSoubor> &seznam, THX_Spojeni &spojeni) {
  std::stable_sort(seznam.begin(), seznam.end(), [](const TRec_AktSoubor &a, const TRec_AktSoubor &b) {
    if (a.skupina != b.skupina)
      return a.skupina < b.skupina;
    if (a.typ != b.typ)
      return a.typ < b.typ;
    return a.verze < b.verze;
  });
  for (qsizetype i = 0; i < seznam.size();) {
    const TRec_AktSoubor &s = seznam.at(i);
    // The table comes from the group, never from a file name.
    const QString tabulka = s.skupina == kSUKL ? QStringLiteral("CisSUKL") : QStringLiteral("CisVZP");
    THX_F_DM::TransakceBeginForm(spojeni);
    QSqlRecord radek;
    // Finds a row only when the register has an older version and none equal or newer. For a file
    // of version 120, a register with 118 gives a row, while one with 118 and 120 gives none.
    const bool starsi = hx::data::prvniRadek(
        spojeni.db(),
        QStringLiteral("select typ, verze from %1 where typ = ? and verze < ? and not exists "
                       "(select 1 from %1 where typ = ? and verze >= ?) order by verze desc limit 1")
            .arg(tabulka),
        {s.typ, s.verze, s.typ, s.verze}, radek);
    bool nacteno = false;
    // No row above means either an up-to-date kind or one never loaded, and this query tells them
    // apart. A row here removes the entry; a kind absent from the table stays on offer.
    if (!starsi)
      nacteno = hx::data::prvniRadek(
          spojeni.db(), QStringLiteral("select 1 from %1 where typ = ? limit 1").arg(tabulka), {s.typ}, radek);
    THX_F_DM::TransakceCommitForm(spojeni);
    if (nacteno)
      seznam.removeAt(i);
    else
      ++i;
  }
}

bool UpozorneniNaOpravneni(const std::function<bool(const QString &pravo)> &maPravoAktualizace) {
  // A missing callback counts as a missing right, so the hint is shown.
  for (const TDruhCiselniku &d : DruhyCiselniku())
    if (!maPravoAktualizace || !maPravoAktualizace(d.pravo))
      return true;
  return false;
}

QString TextUpozorneniNaOpravneni() {
  return QStringLiteral("Pro import rozdílových souborů číselníků budete potřebovat příslušná oprávnění!");
}
