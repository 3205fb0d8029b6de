// The results of direct payments' generation window.
#include "reports/HX_U_REP86.h"

#include <QtWidgets/QProgressBar>

// Loads the result rows, adds up their currencies per sort group and hands rows and totals to the
// report. VytvorSestavu stores the conditions before the window opens, since kroky reads them from
// Nastaveni. The totals reach the report in two ways: as texts repeated in the rows of Q_Sestava,
// and as two small datasets that the poPresunu handler refills from m_soucty when the current row
// changes.
HX_FORMULAR(THX_F_REP86, HX_F_REP86)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Výsledky přímých úhrad pacientů");
} // namespace

THX_F_REP86::THX_F_REP86(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP86"), kTitulek, parent) {
  QStringList pole;
  for (const char *p : {"kodTri", "nazTri", "typPol", "kodPol", "varPol", "textPol", "mnoPol", "cenaPol", "dphPol",
                        "cenaDphPol", "cenaCelkemPol", "kodMeny", "symbolMeny", "SkupinaMena1", "SkupinaMena2",
                        "SkupinaMena3", "SkupinaMena4", "CelkemMena1", "CelkemMena2", "CelkemMena3", "CelkemMena4"})
    pole << QLatin1String(p);
  Q_Sestava.nastavPole(pole);
  for (hx::tisk::TPametovyDataset *d : {&MD_MenySkupiny, &MD_MenyCelkem})
    d->nastavPole({QStringLiteral("kodMeny"), QStringLiteral("symbolMeny"), QStringLiteral("castka")});
  // Finds the group of the row and loads two sets of totals with the same group index: the group's
  // own and the entry of celkemPoSkupinu. A row number outside the list changes neither, though
  // the progress still moves.
  Q_Sestava.poPresunu = [this](int r) {
    if (r >= 0 && r < m_soucty.skupinaRadku.size()) {
      const int s = m_soucty.skupinaRadku[r];
      NaplnSoucty(MD_MenySkupiny, m_soucty.skupiny[s]);
      NaplnSoucty(MD_MenyCelkem, m_soucty.celkemPoSkupinu[s]);
    }
    posun(r);
  };
}

THX_F_REP86::~THX_F_REP86() = default;

void THX_F_REP86::VytvorSestavu(const THX_F_REP86_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP86::kroky() {
  Q_Sestava.vyprazdni();
  const QList<TRadekUhrady> radky = RadkyVysledkuUhrad(spojeni(), Nastaveni);
  // The row count becomes the length of the progress, which the handler then moves by row number.
  krok(QString(), int(radky.size()));
  // A sort group's currencies in code order.
  m_soucty = SectiMenySkupin(radky, [](const TRadekUhrady &r) { return r.kodTri + QLatin1Char('\x1f') + r.nazTri; }, true);
  // The scratch dataset is filled twice per row. That is harmless because the texts are taken from
  // the returned lists, and the datasets bound to the report stay untouched.
  hx::tisk::TPametovyDataset pomocny;
  for (int i = 0; i < radky.size(); ++i) {
    const TRadekUhrady &r = radky[i];
    const int s = m_soucty.skupinaRadku[i];
    const QStringList skupina = NaplnSoucty(pomocny, m_soucty.skupiny[s]);
    const QStringList celkem = NaplnSoucty(pomocny, m_soucty.celkemPoSkupinu[s]);
    // The order must match the field names in the constructor, 21 in both places: 13 values of the
    // row, then four texts of the group's totals and four from celkemPoSkupinu.
    Q_Sestava.pridej({r.kodTri, r.nazTri, r.typPol, r.kodPol, r.varPol, r.textPol, r.mnoPol, r.cenaPol.toDouble(), r.dphPol,
                      r.cenaDphPol.toDouble(), r.cenaCelkemPol.toDouble(), r.kodMeny, r.symbolMeny, skupina[0], skupina[1],
                      skupina[2], skupina[3], celkem[0], celkem[1], celkem[2], celkem[3]});
  }
  hx::tisk::TZdrojDat zdroj;
  // The source is given the addresses of member datasets, which stay valid throughout the report
  // call.
  zdroj.pridej(QStringLiteral("DS_REP86_Sestava"), &Q_Sestava);
  zdroj.pridej(QStringLiteral("DS_REP86_MenySkupiny"), &MD_MenySkupiny);
  zdroj.pridej(QStringLiteral("DS_REP86_MenyCelkem"), &MD_MenyCelkem);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("Trideni"), TextTrideniUhrad(Nastaveni.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniUhrad(Nastaveni.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuVysledkuUhrad(spojeni(), Nastaveni));
  par.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek,
                Nastaveni.sestavaSPolozkami ? QStringLiteral("REP86_VysledkyUhradSKody") : QStringLiteral("REP86_VysledkyUhrad"),
                par, zdroj);
  Q_Sestava.vyprazdni();
}
