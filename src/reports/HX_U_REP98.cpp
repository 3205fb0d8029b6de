// The selected direct-payment codes' generation window.
#include "reports/HX_U_REP98.h"

#include "print/HX_U_DM_REP.h"
#include "reports/tisk_sablony_uctu.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtWidgets/QProgressBar>

// Generates one printed report in a modal window: it points a dataset of the report data module at
// a query, opens it and runs a template over its rows. VytvorSestavu stores the conditions first,
// and kroky builds the query, the handlers and the template's parameters from them. The dataset
// belongs to the data module and not to the window, so whatever is hung on it here has to be taken
// off again.
HX_FORMULAR(THX_F_REP98, HX_F_REP98)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled vybraných kódů přímých úhrad pacientů");
// Gives null while the data module does not exist, so both callers test the result before using
// it.
TDatasetSestavy *polozky() {
  return HX_F_DM_REP ? HX_F_DM_REP->Komponenta(QStringLiteral("REP98_Q_UctyPolozky")) : nullptr;
}
} // namespace

THX_F_REP98::THX_F_REP98(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP98"), kTitulek, parent) {}

// Repeats the cleanup at the end of kroky for a run that stopped earlier; otherwise the module's
// dataset would keep an AfterScroll handler that points to a destroyed window.
THX_F_REP98::~THX_F_REP98() {
  if (TDatasetSestavy *d = polozky()) {
    d->AfterScroll = nullptr;
    d->OnCalcFields = nullptr;
    d->Close();
    d->Connection.clear();
  }
}

void THX_F_REP98::VytvorSestavu(const THX_F_REP98_Nastaveni &nastaveni) {
  // Must precede ShowModal, which returns only after the window has closed: kroky reads the
  // conditions from this member.
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP98::kroky() {
  TDatasetSestavy *d = polozky();
  if (!d)
    return;
  krok(QStringLiteral("Vytvářím sestavu..."), 1);
  const TPodminka q = DotazVybranychKoduUhrad(Nastaveni);
  d->Close();
  d->Connection = spojeni().connectionName();
  d->SQL = q.sql;
  d->Parametry = q.hodnoty;
  d->OnCalcFields = [](TDatasetSestavy &r) {
    const auto t = [&r](const char *p) { return r.FieldByName(QLatin1String(p)).toString(); };
    const QString rc = t("rodCis").trimmed();
    // "1234567890" becomes "123456-7890"; a number of six or fewer characters gives an empty text.
    r.NastavPole(QStringLiteral("rodCisTxt"), rc.size() > 6 ? rc.left(6) + QLatin1Char('-') + rc.mid(6) : QString());
    r.NastavPole(QStringLiteral("priJmTit"), SestavJmeno(t("titul"), t("prijmeni"), t("jmeno"), t("titulZa")).left(70));
  };
  d->AfterScroll = [this](TDatasetSestavy &r) { posun(r.RecNo() + 1); };
  d->Open();
  // The lower bound of 1 matters for an empty result: Qt shows a progress bar with the range 0 to
  // 0 as a busy indicator.
  PB_Strpeni->setRange(0, qMax(1, d->pocetRadku()));
  PB_Strpeni->setValue(1);
  QMap<QString, QVariant> v;
  v.insert(QStringLiteral("Trideni"), TextTrideniUhrad(Nastaveni.trideni));
  v.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniUhrad(Nastaveni.trideni));
  v.insert(QStringLiteral("TextVybery"), TextVyberuVybranychKoduUhrad(Nastaveni));
  v.insert(QStringLiteral("TiskVyberu"), Nastaveni.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  TiskPrvniSablony(this, kTitulek, QStringLiteral("REP98_TiskVybranychKoduPrimychUhradPacientu"), v);
  // The handlers go before Close, so that closing cannot call back into them.
  d->AfterScroll = nullptr;
  d->OnCalcFields = nullptr;
  d->Close();
  d->Connection.clear();
}
