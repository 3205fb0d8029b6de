// The treatment statistics' generation window.
#include "reports/HX_U_REP68.h"

#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Counts treatments by group, and in total where needed, then prints them. kroky loads the groups,
// counts each one, drops the empty ones and passes the rest to the report. During counting, the
// `konec` callback keeps the window alive and returns the flag PriznakKonec, which Button1Click
// sets after a confirmation. A set flag makes kroky return before the print step, so an
// interrupted run prints nothing.
HX_FORMULAR(THX_F_REP68, HX_F_REP68)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Statistika ošetření pacientů");
} // namespace

THX_F_REP68::THX_F_REP68(QWidget *parent) : TOknoGenerovani(QStringLiteral("HX_F_REP68"), kTitulek, parent) {
  // The values in `pridej` in kroky follow the order of these names.
  MD_Skupiny.nastavPole({QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("osetreni"), QStringLiteral("pacienti"),
                         QStringLiteral("muzi"), QStringLiteral("zeny")});
  // Relies on the base window having a QVBoxLayout; the second progress line and the button are
  // added to its end.
  auto *l = static_cast<QVBoxLayout *>(layout());
  L_Strpeni1 = hx::ui::VytvorPopisek(this, "L_Strpeni1");
  PB_Strpeni1 = new QProgressBar(this);
  PB_Strpeni1->setObjectName(QStringLiteral("PB_Strpeni1"));
  Button1 = new QPushButton(QStringLiteral("Konec"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setToolTip(QStringLiteral("Konec vytváření sestavy"));
  Button1->setShortcut(Qt::Key_Escape);
  l->addWidget(L_Strpeni1);
  l->addWidget(PB_Strpeni1);
  l->addWidget(Button1, 0, Qt::AlignRight);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  resize(460, sizeHint().height());
}

THX_F_REP68::~THX_F_REP68() = default;

void THX_F_REP68::VytvorSestavu(const THX_F_REP68_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

// Only raises the flag and does not close the window; the counting stops when it next reads the
// flag. No is the default answer, so a stray Enter lets the run go on.
void THX_F_REP68::Button1Click() {
  const hx::ui::Zprava z{QMessageBox::Question, QStringLiteral("Ukončení vytváření sestavy"),
                         QStringLiteral("Opravdu si přejete ukončit průběh vytváření sestavy?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
  if (hx::ui::zobrazZpravu(this, z) == QMessageBox::Yes)
    PriznakKonec = true;
}

bool THX_F_REP68::konec(int radek, int pocet) {
  // The window repaints and takes the "Konec" click between rows; every row would cost more than the counting.
  if (radek == 1 || radek % 256 == 0 || radek == pocet) {
    // With 600 rows this is reached at rows 1, 256, 512 and 600. The upper limit is at least 1, so
    // an empty count doesn't turn the bar into a busy indicator.
    PB_Strpeni1->setRange(0, qMax(pocet, 1));
    PB_Strpeni1->setValue(radek);
    L_Strpeni1->setText(QStringLiteral("%1/%2").arg(radek).arg(pocet));
    hx::session::zpracujUdalosti();
  }
  return PriznakKonec;
}

void THX_F_REP68::kroky() {
  // The flag, the totals and the group table are members, so what an earlier run left in them is
  // cleared first.
  PriznakKonec = false;
  VsechnaOsetreni = {};
  MD_Skupiny.vyprazdni();
  const THX_F_REP68_Nastaveni &n = Nastaveni;
  const auto konecRadku = [this](int r, int p) { return konec(r, p); };
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání skupin...") : QString(), 1);
  QList<TSkupinaStatistiky> skupiny = SkupinyStatistiky(spojeni(), TStatistika::Osetreni, n, &n);
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání ošetření jednotlivých skupin...")
                      : QStringLiteral("Probíhá načítání ošetření..."),
       int(skupiny.size()));
  for (int i = 0; i < skupiny.size(); ++i) {
    // The group serves both as the condition and as the place for its results. The flag is tested
    // besides the return value, so a confirmed end stops the run even if the count itself
    // finished.
    if (!SpocitejOsetreni(spojeni(), n, &skupiny[i], skupiny[i], konecRadku) || PriznakKonec)
      return;
    posun(i + 1);
  }
  // Groups without treatments are not printed. Without grouping this can empty the list, and the
  // totals then keep the zeros set at the start.
  skupiny.removeIf([](const TSkupinaStatistiky &s) { return s.osetreni == 0; });
  if (n.trideni == 0) {
    if (!skupiny.isEmpty())
      VsechnaOsetreni = skupiny.first();
  } else if (!n.netisknoutSoucty) {
    krok(QStringLiteral("Probíhá načítání všech ošetření..."), 1);
    // The null group means no restriction to one group: the totals are counted by a pass of their
    // own, not added up from the groups. The pass is skipped when totals are not to be printed.
    if (!SpocitejOsetreni(spojeni(), n, nullptr, VsechnaOsetreni, konecRadku) || PriznakKonec)
      return;
  }
  for (const TSkupinaStatistiky &s : skupiny)
    MD_Skupiny.pridej({s.kod, s.nazev, s.osetreni, s.pacienti, s.muzi, s.zeny});
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QStringLiteral("DS_REP68_Skupiny"), &MD_Skupiny);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(n.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniStatistiky(n.trideni));
  // The totals band prints only with its values: unset, it stays hidden.
  if (!n.netisknoutSoucty) {
    par.insert(QStringLiteral("CelkemOsetreni"), QString::number(VsechnaOsetreni.osetreni));
    par.insert(QStringLiteral("CelkemPacienti"), QString::number(VsechnaOsetreni.pacienti));
    par.insert(QStringLiteral("CelkemMuzi"), QString::number(VsechnaOsetreni.muzi));
    par.insert(QStringLiteral("CelkemZeny"), QString::number(VsechnaOsetreni.zeny));
  }
  par.insert(QStringLiteral("TextVybery"), TextVyberuStatistiky(n, &n));
  par.insert(QStringLiteral("TiskVyberu"), n.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), kTitulek);
  tiskSestavy()(this, kTitulek, QStringLiteral("REP68_Osetreni"), par, zdroj);
}
