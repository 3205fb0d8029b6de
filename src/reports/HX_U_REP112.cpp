// The regulatory fees' generation window.
#include "reports/HX_U_REP112.h"

#include "print/HX_U_DM_REP.h"
#include "print/tisk_dokladu.h"
#include "reports/tisk_sablony_uctu.h"

#include <QtWidgets/QProgressBar>

// Prints the regulatory fees overview and adds up its amounts by group and overall. VytvorSestavu
// keeps the conditions and opens the window; kroky builds the query and variables from them and
// runs the template. The template then calls the counting method for the current row and the
// resetting methods where a total starts anew.
HX_FORMULAR(THX_F_REP112, HX_F_REP112)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled regulačních poplatků");
TDatasetSestavy *komponenta(const char *n) { return HX_F_DM_REP ? HX_F_DM_REP->Komponenta(QLatin1String(n)) : nullptr; }
TDatasetSestavy *ucty() { return komponenta("REP112_Q_RegPopl"); }
QString pravda(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

// Both totals get their datasets here, once; the module that owns them has to exist by then.
THX_F_REP112::THX_F_REP112(QWidget *parent)
    : TOknoSablonySouctu(QStringLiteral("HX_F_REP112"), kTitulek, parent),
      MenySkupiny(komponenta("REP112_MD_MenySkupiny")), MenyCelkem(komponenta("REP112_MD_MenyCelkem")) {}

THX_F_REP112::~THX_F_REP112() { OdpojRadky(ucty()); }

void THX_F_REP112::VytvorSestavu(const THX_F_REP112_Nastaveni &nastaveni) {
  // Copied before the window opens, because kroky reads its conditions from this member.
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP112::ZapocitejPolozkuDoSouctu() {
  TDatasetSestavy *d = ucty();
  if (!d)
    return;
  // A whole count times a money value is exact.
  const Currency c = hx::tisk::Castka(d->FieldByName(QStringLiteral("cena"))) *
                     qint64(d->FieldByName(QStringLiteral("pocet")).toLongLong());
  const QString mena = d->FieldByName(QStringLiteral("kodMeny")).toString();
  const QString symbol = d->FieldByName(QStringLiteral("symbolMeny")).toString();
  // The same product goes into both totals: a price of 30 with a count of 3 adds 90 to the group
  // and 90 to the whole. A null count reads as 0 and changes neither sum.
  MenySkupiny.pridej(mena, symbol, c);
  MenyCelkem.pridej(mena, symbol, c);
}

// Leaves MenyCelkem untouched, so the overall sum survives the change of group.
void THX_F_REP112::VynulujSoucetSkupiny() { MenySkupiny.vynuluj(); }

void THX_F_REP112::VynulujSoucetCelkem() { MenyCelkem.vynuluj(); }

void THX_F_REP112::kroky() {
  TDatasetSestavy *d = ucty();
  if (!d)
    return;
  // The query and the texts below come from the same settings, which keeps the printed description
  // in step with the selected rows.
  const TPodminka q = DotazRegulacnichPoplatku(Nastaveni);
  QMap<QString, QVariant> v;
  v.insert(QStringLiteral("Trideni"), TextTrideniRegulacnichPoplatku(Nastaveni.trideni));
  v.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniRegulacnichPoplatku(Nastaveni.trideni));
  v.insert(QStringLiteral("TextVybery"), TextVyberuRegulacnichPoplatku(Nastaveni));
  v.insert(QStringLiteral("TiskVyberu"), pravda(Nastaveni.tiskVyberu));
  v.insert(QStringLiteral("TiskSestavySPolozkami"), pravda(Nastaveni.sestavaSPolozkami));
  v.insert(QStringLiteral("ZaSkupinamiNestrankovat"), pravda(Nastaveni.zaSkupinamiNestrankovat));
  tiskniSablonu(d, q, QStringLiteral("REP112_TiskPrehleduRegulacnichPoplatku"), v);
}
