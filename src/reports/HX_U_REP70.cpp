// The procedure times' generation window.
#include "reports/HX_U_REP70.h"

#include "core/common/HX_U_FCE_Slova.h"

#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QProgressBar>

// Runs the procedure times query and prints it through a report template while showing progress.
// VytvorSestavu stores the conditions and opens the window modally; kroky announces the work and
// calls the replaceable print step, which is tiskSablony by default. That step gives the dataset
// REP70_Q_CasyVykonu its connection, query and handlers for the length of the print and removes
// them afterwards.
HX_FORMULAR(THX_F_REP70, HX_F_REP70)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Přehled časů výkonů");
const QString kSablona = QStringLiteral("REP70_TiskPrehleduCasuVykonu");
TDatasetSestavy *casy() { return HX_F_DM_REP ? HX_F_DM_REP->Komponenta(QStringLiteral("REP70_Q_CasyVykonu")) : nullptr; }
} // namespace

THX_F_REP70::THX_F_REP70(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP70"), kTitulek, parent) {
  tisk = [](THX_F_REP70 &o) { o.tiskSablony(); };
}

THX_F_REP70::~THX_F_REP70() {
  // The dataset is looked up in HX_F_DM_REP, not owned by the window, and its AfterScroll handler
  // captures this window, so no handler may stay on it once the window is gone.
  if (TDatasetSestavy *d = casy()) {
    d->AfterScroll = nullptr;
    d->OnCalcFields = nullptr;
    d->Close();
    d->Connection.clear();
  }
}

void THX_F_REP70::VytvorSestavu(const THX_F_REP70_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void THX_F_REP70::kroky() {
  krok(QStringLiteral("Probíhá vytvoření sestavy..."), 0);
  tisk(*this);
}

void THX_F_REP70::tiskSablony() {
  TDatasetSestavy *d = casy();
  if (!d || !HX_F_FastRep)
    return;
  const TPodminka q = DotazCasuVykonu(Nastaveni);
  d->Close();
  d->Connection = spojeni().connectionName();
  d->SQL = q.sql;
  d->Parametry = q.hodnoty;
  d->OnCalcFields = [](TDatasetSestavy &r) {
    const QDate den = r.FieldByName(QStringLiteral("datVyk")).toDate();
    // A missing or invalid date gives an empty day name.
    r.NastavPole(QStringLiteral("datVykNaz"), den.isValid() ? ZjistiNazevDne(TDateTime::fromDate(den)) : QString());
  };
  d->AfterScroll = [this](TDatasetSestavy &r) { posun(r.RecNo() + 1); };
  d->Open();
  // The maximum is at least 1 because a QProgressBar with a range of 0 to 0 shows a busy indicator
  // instead of progress.
  PB_Strpeni->setRange(0, qMax(1, d->pocetRadku()));
  if (hx::tisk::PripravVychoziReport(kSablona, kTitulek)) {
    const QMap<QString, QVariant> p = ParametryCasuVykonu(Nastaveni);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
      HX_F_FastRep->FR_Report.Variables.insert(it.key(), it.value());
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), hx::tisk::TextCopyright());
    hx::tisk::SpustReport(true, false, QString(), 0);
  } else {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kTitulek,
                                QStringLiteral("Tisková šablona \"%1\" nebyla nalezena; nic se netiskne.").arg(kSablona)});
  }
  // Reached with or without a template, so the dataset is detached from this window in both cases.
  d->AfterScroll = nullptr;
  d->OnCalcFields = nullptr;
  d->Close();
  d->Connection.clear();
}
