// The compensation code picker dialog.
#include "billing/documents/HX_U_DESK142.h"

#include "ui/infra/zprava.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// Offers compensation codes as a checkable list and runs as a modal dialog in two modes that share
// one tree. NastavNahrady and VyberNahradu set the mode, refill the list, tick the starting codes
// and enter exec(). Only ok() sets the result flag to true, so leaving by Zavřít or by closing the
// window keeps the caller's argument as it was. In single mode the change handler connected here
// unticks the other rows, while the maximum is checked in ok() for the multiple mode alone.
THX_F_DESK142::THX_F_DESK142(const QStringList &kody, const QStringList &nazvy, QWidget *parent)
    : QDialog(parent), m_kody(kody), m_nazvy(nazvy) {
  setObjectName(QStringLiteral("HX_F_DESK142"));
  setWindowTitle(QStringLiteral("Náhrady"));
  auto *l = new QVBoxLayout(this);
  LV_Nahrady = new QTreeWidget(this);
  LV_Nahrady->setObjectName(QStringLiteral("LV_Nahrady"));
  LV_Nahrady->setRootIsDecorated(false);
  LV_Nahrady->setHeaderLabels({QString(), QStringLiteral("Kód"), QStringLiteral("Popis náhrady")});
  LV_Nahrady->header()->setSectionResizeMode(2, QHeaderView::Stretch);
  LV_Nahrady->setColumnWidth(0, 30);
  LV_Nahrady->setColumnWidth(1, 50);
  l->addWidget(LV_Nahrady);
  auto *tlacitka = new QDialogButtonBox(this);
  QPushButton *ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("B_Zavrit"));
  connect(ok, &QPushButton::clicked, this, &THX_F_DESK142::ok);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(tlacitka);
  connect(LV_Nahrady, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *zmenena) {
    // Unticking passes through without a reaction, so in single mode the user can also end with no
    // code ticked.
    if (!Rezim_PouzeJednaNahrada || zmenena->checkState(0) != Qt::Checked)
      return;
    // Without the blocker, setCheckState on the other rows would send itemChanged again and
    // re-enter this handler.
    const QSignalBlocker b(LV_Nahrady);
    for (int i = 0; i < LV_Nahrady->topLevelItemCount(); ++i)
      if (LV_Nahrady->topLevelItem(i) != zmenena)
        LV_Nahrady->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  });
  resize(420, 360);
}

void THX_F_DESK142::naplnNahrady(const QStringList &navic) {
  const QSignalBlocker b(LV_Nahrady);
  LV_Nahrady->clear();
  const auto pridej = [this](const QString &kod, const QString &nazev) {
    auto *p = new QTreeWidgetItem(LV_Nahrady, {QString(), kod, nazev});
    p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
    p->setCheckState(0, Qt::Unchecked);
  };
  // value(i) gives an empty name when m_nazvy is shorter than m_kody.
  for (int i = 0; i < m_kody.size(); ++i)
    pridej(m_kody.at(i), m_nazvy.value(i));
  // Codes that m_kody lacks go to the end: with A, B in m_kody and B, X in navic the list is A, B,
  // X, and X carries the note instead of a name.
  for (const QString &k : navic)
    if (!k.isEmpty() && !m_kody.contains(k))
      pridej(k, QStringLiteral("(náhrada není povolena na pracovišti)"));
}

QStringList THX_F_DESK142::zaskrtnute() const {
  QStringList z;
  for (int i = 0; i < LV_Nahrady->topLevelItemCount(); ++i)
    if (LV_Nahrady->topLevelItem(i)->checkState(0) == Qt::Checked)
      z << LV_Nahrady->topLevelItem(i)->text(1);
  return z;
}

bool THX_F_DESK142::NastavNahrady(qint8 max, QStringList &VybraneNahrady) {
  maxPocNahrad = max;
  Rezim_PouzeJednaNahrada = false;
  naplnNahrady(VybraneNahrady);
  for (int i = 0; i < LV_Nahrady->topLevelItemCount(); ++i)
    if (VybraneNahrady.contains(LV_Nahrady->topLevelItem(i)->text(1)))
      LV_Nahrady->topLevelItem(i)->setCheckState(0, Qt::Checked);
  Vysledek_NastavNahrady = false;
  LV_Nahrady->setFocus();
  exec();
  if (Vysledek_NastavNahrady)
    VybraneNahrady = zaskrtnute();
  return Vysledek_NastavNahrady;
}

bool THX_F_DESK142::VyberNahradu(QString &Nah) {
  Rezim_PouzeJednaNahrada = true;
  naplnNahrady({Nah});
  for (int i = 0; i < LV_Nahrady->topLevelItemCount(); ++i)
    if (!Nah.isEmpty() && LV_Nahrady->topLevelItem(i)->text(1) == Nah)
      LV_Nahrady->topLevelItem(i)->setCheckState(0, Qt::Checked);
  Vysledek_NastavNahrady = false;
  LV_Nahrady->setFocus();
  exec();
  // value(0) is an empty text when nothing is ticked, so confirming an empty choice clears Nah.
  if (Vysledek_NastavNahrady)
    Nah = zaskrtnute().value(0);
  return Vysledek_NastavNahrady;
}

void THX_F_DESK142::ok() {
  // With a maximum of 3, three ticks are accepted; four bring the message, and the dialog stays
  // open with the ticks kept.
  if (!Rezim_PouzeJednaNahrada && zaskrtnute().size() > maxPocNahrad) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Náhrady"),
                                QStringLiteral("Překročen maximální počet náhrad - %1.").arg(maxPocNahrad)});
    return;
  }
  Vysledek_NastavNahrady = true;
  accept();
}
