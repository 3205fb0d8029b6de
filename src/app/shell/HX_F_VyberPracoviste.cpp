// The workplace picker.
#include "app/shell/HX_F_VyberPracoviste.h"

#include "core/data/HX_F_Ciselnik.h"

#include <QtCore/QTimer>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

THX_F_VyberPracoviste *HX_F_VyberPracoviste = nullptr;

THX_F_VyberPracoviste::THX_F_VyberPracoviste(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HX_F_VyberPracoviste"));
  setWindowTitle(QStringLiteral("Volba pracoviště"));
  if (!HX_F_VyberPracoviste)
    HX_F_VyberPracoviste = this;
}

// Built with the first pick: the picker exists from the start, but its list would only make the login
// dialog wait.
void THX_F_VyberPracoviste::sestav() {
  if (LV_Pracoviste)
    return;
  auto *label = new QLabel(QStringLiteral("Ze seznamu vyberte pracoviště"), this);
  LV_Pracoviste = new QTreeWidget(this);
  LV_Pracoviste->setObjectName(QStringLiteral("LV_Pracoviste"));
  LV_Pracoviste->setColumnCount(3);
  LV_Pracoviste->setHeaderLabels({QString(), QStringLiteral("Kód"), QStringLiteral("Název pracoviště")});
  LV_Pracoviste->setRootIsDecorated(false);
  LV_Pracoviste->setSelectionBehavior(QAbstractItemView::SelectRows);
  LV_Pracoviste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LV_Pracoviste->header()->resizeSection(0, 0);
  LV_Pracoviste->header()->resizeSection(1, 60);
  LV_Pracoviste->header()->resizeSection(2, 250);
  LV_Pracoviste->setColumnHidden(0, true);
  B_OK = new QPushButton(QStringLiteral("OK"), this);
  B_OK->setObjectName(QStringLiteral("B_OK"));
  B_OK->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  B_Zavrit->setAutoDefault(false);
  auto *tlacitka = new QDialogButtonBox(this);
  tlacitka->addButton(B_OK, QDialogButtonBox::AcceptRole);
  tlacitka->addButton(B_Zavrit, QDialogButtonBox::RejectRole);
  auto *l = new QVBoxLayout(this);
  l->addWidget(label);
  l->addWidget(LV_Pracoviste);
  l->addWidget(tlacitka);
  resize(360, 260);

  m_timer = new QTimer(this);
  m_timer->setSingleShot(true);
  m_timer->setInterval(1);
  connect(m_timer, &QTimer::timeout, this, [this] {
    for (int i = 0; i < LV_Pracoviste->topLevelItemCount(); ++i)
      if (LV_Pracoviste->topLevelItem(i)->text(1) == m_predvolba) {
        LV_Pracoviste->setCurrentItem(LV_Pracoviste->topLevelItem(i));
        break;
      }
    m_predvolba.clear();
  });
  connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Zavrit, &QPushButton::clicked, this, &QDialog::reject);
  connect(LV_Pracoviste, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

THX_F_VyberPracoviste::~THX_F_VyberPracoviste() {
  if (HX_F_VyberPracoviste == this)
    HX_F_VyberPracoviste = nullptr;
}

bool THX_F_VyberPracoviste::VyberPracoviste(QString &Pracoviste, const THX_F_Ciselnik &pracoviste) {
  m_ciselnik = &pracoviste;
  m_predvolba = !Pracoviste.isEmpty()            ? Pracoviste
                : !pracoviste.VychoziKod.isEmpty() ? pracoviste.VychoziKod
                                                   : pracoviste.ZjistiKod_Index(0);
  Pracoviste.clear();
  sestav();
  const bool vysledek = exec() == QDialog::Accepted;
  if (vysledek) {
    const QTreeWidgetItem *i = LV_Pracoviste->currentItem();
    Pracoviste = i && i->isSelected() ? i->text(1) : QString();
  }
  m_ciselnik = nullptr;
  return vysledek;
}

void THX_F_VyberPracoviste::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  sestav();
  LV_Pracoviste->clear();
  if (m_ciselnik)
    for (qint32 i = 0; i < m_ciselnik->PocetPolozek(); ++i)
      LV_Pracoviste->addTopLevelItem(
          new QTreeWidgetItem(QStringList{QString(), m_ciselnik->Kody.at(i), m_ciselnik->Hodnoty.at(i)}));
  LV_Pracoviste->setFocus();
  m_timer->start();
}
