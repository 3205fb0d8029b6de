// The daily overview of direct payments' generation window.
#include "reports/HX_U_REP84.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QLocale>
#include <QtWidgets/QProgressBar>

// Loads the payment rows for the stored conditions, adds up the currencies of each day group and
// passes both to the report. VytvorSestavu stores the conditions and opens the window; kroky does
// the loading, fills Q_Sestava and starts the report. While the report walks through Q_Sestava,
// the poPresunu handler swaps the matching totals into MD_MenyDny, so m_soucty has to stay in step
// with the rows.
HX_FORMULAR(THX_F_REP84, HX_F_REP84)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Denní přehled přímých úhrad pacientů");
} // namespace

THX_F_REP84::THX_F_REP84(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP84"), kTitulek, parent) {
  QStringList pole;
  for (const char *p : {"kodTri", "nazTri", "datPol", "datPolNaz", "typPol", "kodPol", "varPol", "textPol", "mnoPol",
                        "cenaPol", "dphPol", "cenaDphPol", "cenaCelkemPol", "cispojist", "prijmeni", "jmeno", "titul",
                        "rodCis", "priJm", "kodMeny", "symbolMeny", "DenMena1", "DenMena2", "DenMena3", "DenMena4"})
    pole << QLatin1String(p);
  Q_Sestava.nastavPole(pole);
  MD_MenyDny.nastavPole({QStringLiteral("kodMeny"), QStringLiteral("symbolMeny"), QStringLiteral("castka")});
  // Runs when the current row changes: the row number gives the group through skupinaRadku, and
  // the group gives the totals. A row outside the list leaves the totals as they were, but the
  // progress is still moved.
  Q_Sestava.poPresunu = [this](int r) {
    if (r >= 0 && r < m_soucty.skupinaRadku.size())
      NaplnSoucty(MD_MenyDny, m_soucty.skupiny[m_soucty.skupinaRadku[r]]);
    posun(r);
  };
}

THX_F_REP84::~THX_F_REP84() = default;

void THX_F_REP84::VytvorSestavu(const THX_F_REP84_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP84::kroky() {
  // The limit is in milliseconds, so a statement may run for two minutes. With "set local" it
  // lasts no longer than the current transaction.
  hx::data::spust(spojeni(), QStringLiteral("set local statement_timeout = 120000"));
  Q_Sestava.vyprazdni();
  MD_MenyDny.vyprazdni();
  const QList<TRadekUhrady> radky = RadkyDennichUhrad(spojeni(), Nastaveni);
  krok(QString(), int(radky.size()));
  // A day group's currencies in the order they first occur.
  m_soucty = SectiMenySkupin(radky, [](const TRadekUhrady &r) {
    // The separator keeps neighbouring parts apart: code "1" with name "23" and code "12" with
    // name "3" would otherwise give the same key and merge two groups.
    return r.kodTri + QLatin1Char('\x1f') + r.nazTri + QLatin1Char('\x1f') + r.datPol.date().toString(Qt::ISODate);
  }, false);
  const QLocale cesky(QLocale::Czech);
  // A scratch dataset takes the totals while the rows are built, so MD_MenyDny is left for the
  // report to read.
  hx::tisk::TPametovyDataset pomocny;
  for (int i = 0; i < radky.size(); ++i) {
    const TRadekUhrady &r = radky[i];
    const QStringList meny = NaplnSoucty(pomocny, m_soucty.skupiny[m_soucty.skupinaRadku[i]]);
    // The values must stand in the order of the field names set in the constructor, 25 in both
    // places. The fourth is the Czech name of the weekday, "pondělí" for a Monday, and the last
    // four repeat the day group's totals as texts.
    Q_Sestava.pridej({r.kodTri, r.nazTri, r.datPol, cesky.dayName(r.datPol.date().dayOfWeek(), QLocale::LongFormat), r.typPol,
                      r.kodPol, r.varPol, r.textPol, r.mnoPol, r.cenaPol.toDouble(), r.dphPol, r.cenaDphPol.toDouble(),
                      r.cenaCelkemPol.toDouble(), r.cispojist, r.prijmeni, r.jmeno, r.titul, r.rodCis, r.priJm, r.kodMeny,
                      r.symbolMeny, meny[0], meny[1], meny[2], meny[3]});
  }
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP84_Sestava"), &Q_Sestava);
  zdroj.pridej(QStringLiteral("DS_REP84_MenyDny"), &MD_MenyDny);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("Trideni"), TextTrideniUhrad(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniUhrad(Nastaveni.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuDennichUhrad(Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek,
                Nastaveni.sestavaSPolozkami ? QStringLiteral("REP84_DenniPrehledUhradSKody")
                                            : QStringLiteral("REP84_DenniPrehledUhrad"),
                par, zdroj);
  Q_Sestava.vyprazdni();
  MD_MenyDny.vyprazdni();
}
