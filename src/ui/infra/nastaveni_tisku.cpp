// The printer set-up dialog over the print system's printers.
#include "ui/infra/nastaveni_tisku.h"

#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/zprava.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitulek = QStringLiteral("Nastavení tisku");

template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}

hx::ui::VlastnostiTiskarny vlastnosti(const QString &tiskarna) {
  const auto &f = hx::ui::zdrojTiskaren().vlastnosti;
  return f ? f(tiskarna) : hx::ui::VlastnostiTiskarny{};
}

} // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrinterSetupDialog"));
  setWindowTitle(kTitulek);

  auto *tiskarna = new QGroupBox(QStringLiteral("Tiskárna"), this);
  auto *ft = new QFormLayout(tiskarna);
  CB_Tiskarna = pojmenuj(new QComboBox(tiskarna), "CB_Tiskarna");
  CB_Tiskarna->setMinimumWidth(280);
  ft->addRow(QStringLiteral("Název:"), CB_Tiskarna);
  L_Stav = pojmenuj(new QLabel(tiskarna), "L_Stav");
  L_Typ = pojmenuj(new QLabel(tiskarna), "L_Typ");
  L_Umisteni = pojmenuj(new QLabel(tiskarna), "L_Umisteni");
  L_Komentar = pojmenuj(new QLabel(tiskarna), "L_Komentar");
  ft->addRow(QStringLiteral("Stav:"), L_Stav);
  ft->addRow(QStringLiteral("Typ:"), L_Typ);
  ft->addRow(QStringLiteral("Umístění:"), L_Umisteni);
  ft->addRow(QStringLiteral("Komentář:"), L_Komentar);

  auto *papir = new QGroupBox(QStringLiteral("Papír"), this);
  auto *fp = new QFormLayout(papir);
  CB_Papir = pojmenuj(new QComboBox(papir), "CB_Papir");
  fp->addRow(QStringLiteral("Velikost:"), CB_Papir);
  CHB_Oboustranne = pojmenuj(new QCheckBox(QStringLiteral("Oboustranný tisk"), papir), "CHB_Oboustranne");
  fp->addRow(CHB_Oboustranne);

  auto *orientace = new QGroupBox(QStringLiteral("Orientace"), this);
  auto *fo = new QVBoxLayout(orientace);
  RB_NaVysku = pojmenuj(new QRadioButton(QStringLiteral("Na výšku"), orientace), "RB_NaVysku");
  RB_NaSirku = pojmenuj(new QRadioButton(QStringLiteral("Na šířku"), orientace), "RB_NaSirku");
  fo->addWidget(RB_NaVysku);
  fo->addWidget(RB_NaSirku);
  fo->addStretch();

  B_OK = pojmenuj(new QPushButton(QStringLiteral("OK"), this), "B_OK");
  B_OK->setDefault(true);
  B_Zavrit = pojmenuj(new QPushButton(QStringLiteral("Zavřít"), this), "B_Zavrit");
  B_Zavrit->setAutoDefault(false);
  auto *tlacitka = new QDialogButtonBox(this);
  tlacitka->addButton(B_OK, QDialogButtonBox::AcceptRole);
  tlacitka->addButton(B_Zavrit, QDialogButtonBox::RejectRole);

  auto *dole = new QHBoxLayout;
  dole->addWidget(papir, 2);
  dole->addWidget(orientace, 1);
  auto *l = new QVBoxLayout(this);
  l->addWidget(tiskarna);
  l->addLayout(dole);
  l->addWidget(tlacitka);

  connect(CB_Tiskarna, &QComboBox::currentIndexChanged, this, [this] { zobrazTiskarnu(); });
  connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Zavrit, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrinterSetupDialog::zobrazTiskarnu() {
  const QString nazev = CB_Tiskarna->currentText();
  const hx::ui::VlastnostiTiskarny v = vlastnosti(nazev);
  L_Stav->setText(v.stav);
  L_Typ->setText(v.typ);
  L_Umisteni->setText(v.umisteni);
  L_Komentar->setText(v.komentar);

  // The paper chosen before stays when this printer offers it too, else the printer's default.
  const hx::ui::NastaveniTisku &n = hx::ui::nastaveniTisku();
  const QPageSize predchozi = CB_Papir->count() ? CB_Papir->currentData().value<QPageSize>() : n.papir;
  CB_Papir->clear();
  QList<QPageSize> papiry = v.papiry;
  if (papiry.isEmpty())
    papiry = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A5)};
  for (const QPageSize &p : papiry)
    CB_Papir->addItem(p.name(), QVariant::fromValue(p));
  int i = -1;
  for (const QPageSize &hledany : {predchozi, v.vychoziPapir})
    for (int j = 0; i < 0 && hledany.isValid() && j < papiry.size(); ++j)
      if (papiry[j].isEquivalentTo(hledany))
        i = j;
  CB_Papir->setCurrentIndex(std::max(i, 0));

  const auto &duplex = hx::ui::zdrojTiskaren().duplex;
  const bool umi = duplex && duplex(nazev);
  CHB_Oboustranne->setEnabled(umi);
  CHB_Oboustranne->setChecked(umi && (CHB_Oboustranne->isChecked() || (nazev == n.tiskarna && n.oboustranne)));
}

bool TPrinterSetupDialog::Execute() {
  const QStringList tiskarny = hx::ui::zdrojTiskaren().nazvy();
  if (tiskarny.isEmpty()) {
    hx::ui::zobrazZpravu(parentWidget(), {QMessageBox::Warning, kTitulek,
                                          QStringLiteral("V počítači není nainstalována žádná tiskárna.")});
    return false;
  }
  const hx::ui::NastaveniTisku n = hx::ui::nastaveniTisku();
  QString vybrana = tiskarny.contains(n.tiskarna) ? n.tiskarna : ZjistiVychoziTiskarnu();
  if (!tiskarny.contains(vybrana))
    vybrana = tiskarny.first();
  {
    const QSignalBlocker b(CB_Tiskarna);
    CB_Tiskarna->clear();
    CB_Tiskarna->addItems(tiskarny);
    CB_Tiskarna->setCurrentIndex(int(tiskarny.indexOf(vybrana)));
  }
  CB_Papir->clear();
  CHB_Oboustranne->setChecked(false);
  zobrazTiskarnu();
  (n.orientace == QPageLayout::Landscape ? RB_NaSirku : RB_NaVysku)->setChecked(true);
  if (exec() != QDialog::Accepted)
    return false;
  bool duplex = false;
  if (!NastavTiskarnu(false, CB_Tiskarna->currentText(), duplex))
    return false;
  hx::ui::NastaveniTisku &nove = hx::ui::nastaveniTisku();
  nove.papir = CB_Papir->currentData().value<QPageSize>();
  nove.orientace = RB_NaSirku->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  nove.oboustranne = CHB_Oboustranne->isEnabled() && CHB_Oboustranne->isChecked();
  return true;
}
