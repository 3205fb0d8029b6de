// The issued treatment accounts' generation window.
#include "reports/HX_U_REP108.h"

#include "print/HX_U_DM_REP.h"
#include "print/tisk_dokladu.h"
#include "reports/tisk_sablony_uctu.h"

#include <QtWidgets/QProgressBar>

// Prints the overview of issued accounts and keeps its cash and non-cash totals. VytvorSestavu
// stores the conditions and opens the window modally; kroky turns them into a query and template
// variables and starts the template. While rows are printed, the template calls the counting and
// resetting methods, which share the current row of the accounts dataset with it.
HX_FORMULAR(THX_F_REP108, HX_F_REP108)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled vystavených účtů za ošetření");
// Null when the datasets module does not exist; callers that read rows test for it first.
TDatasetSestavy *komponenta(const char *n) { return HX_F_DM_REP ? HX_F_DM_REP->Komponenta(QLatin1String(n)) : nullptr; }
TDatasetSestavy *ucty() { return komponenta("REP108_Q_Ucty"); }
// The switches reach the template as the texts "true" and "false", not as boolean values.
QString pravda(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

// Each total takes its own dataset once, here, while ucty() looks the rows up again at every call.
// The datasets module therefore has to exist before this window is constructed.
THX_F_REP108::THX_F_REP108(QWidget *parent)
    : TOknoSablonySouctu(QStringLiteral("HX_F_REP108"), kTitulek, parent),
      HotovostSkupiny(komponenta("REP108_MD_MenyHotovostniPlatbySkupiny")),
      HotovostCelkem(komponenta("REP108_MD_MenyHotovostniPlatbyCelkem")),
      BezhotovostSkupiny(komponenta("REP108_MD_MenyBezhotovostniPlatbySkupiny")),
      BezhotovostCelkem(komponenta("REP108_MD_MenyBezhotovostniPlatbyCelkem")) {}

THX_F_REP108::~THX_F_REP108() { OdpojRadky(ucty()); }

void THX_F_REP108::VytvorSestavu(const THX_F_REP108_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP108::ZapocitejPolozkuDoSouctu() {
  TDatasetSestavy *d = ucty();
  if (!d)
    return;
  // An account without a receipt is no payment: neither cash nor non-cash.
  if (d->FieldByName(QStringLiteral("ucetId")).isNull())
    return;
  // A null amount is left out before the conversion, so such a row adds nothing to the totals.
  const QVariant castka = d->FieldByName(QStringLiteral("cenaCelkemPol"));
  if (castka.isNull())
    return;
  const QString mena = d->FieldByName(QStringLiteral("kodMeny")).toString();
  const QString symbol = d->FieldByName(QStringLiteral("symbolMeny")).toString();
  const Currency c = hx::tisk::Castka(castka);
  // A null flag reads as 0 and so counts as cash. A row of 150 with the flag 1 adds 150 to
  // BezhotovostSkupiny and to BezhotovostCelkem and leaves both cash totals alone.
  const bool bezhotovostni = d->FieldByName(QStringLiteral("bezhotovostniDoklad")).toInt() == 1;
  (bezhotovostni ? BezhotovostSkupiny : HotovostSkupiny).pridej(mena, symbol, c);
  (bezhotovostni ? BezhotovostCelkem : HotovostCelkem).pridej(mena, symbol, c);
}

void THX_F_REP108::VynulujSoucetSkupiny() {
  // Only the group totals are emptied; the overall ones go on collecting across groups.
  HotovostSkupiny.vynuluj();
  BezhotovostSkupiny.vynuluj();
}

void THX_F_REP108::VynulujSoucetCelkem() {
  HotovostCelkem.vynuluj();
  BezhotovostCelkem.vynuluj();
}

void THX_F_REP108::kroky() {
  TDatasetSestavy *d = ucty();
  if (!d)
    return;
  const TPodminka q = DotazVystavenychUctu(Nastaveni);
  QMap<QString, QVariant> v;
  // The keys are the variable names the template reads, so renaming one here means changing the
  // template too.
  v.insert(QStringLiteral("Trideni"), TextTrideniUhrad(Nastaveni.trideni));
  v.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniUhrad(Nastaveni.trideni));
  v.insert(QStringLiteral("TextVybery"), TextVyberuVystavenychUctu(Nastaveni));
  v.insert(QStringLiteral("TiskVyberu"), pravda(Nastaveni.tiskVyberu));
  v.insert(QStringLiteral("TiskSestavySPolozkami"), pravda(Nastaveni.sestavaSPolozkami));
  v.insert(QStringLiteral("ZaSkupinamiNestrankovat"), pravda(Nastaveni.zaSkupinamiNestrankovat));
  tiskniSablonu(d, q, QStringLiteral("REP108_TiskPrehleduVystavenychUctuZaOsetreni"), v);
}
