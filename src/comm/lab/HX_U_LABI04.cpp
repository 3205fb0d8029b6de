// The folder choice of a lab-import batch.
#include "comm/lab/HX_U_LABI04.h"

#include "comm/lab/seznam_slozek.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Lets the user choose a file type and an existing folder for one batch. VyberSlozku preloads both
// from its arguments and runs the dialog; Ok checks the folder and stores the pair in m_typ and
// m_slozka, which VyberSlozku copies out after a confirmation.
HX_FORMULAR(THX_F_LABI04, HX_F_LABI04)

THX_F_LABI04::THX_F_LABI04(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABI04"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Výběr složky pro import výsledků vyšetření"));
  auto *l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Typ importovaných souborů:"), this), 0, 0);
  CB_TypSouboru = new QComboBox(this);
  CB_TypSouboru->setObjectName(QStringLiteral("CB_TypSouboru"));
  Napln_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru);
  l->addWidget(CB_TypSouboru, 0, 1, Qt::AlignLeft);
  l->addWidget(new QLabel(QStringLiteral("Složka:"), this), 1, 0);
  E_Slozka = new TVkDirectoryEdit(this);
  E_Slozka->setObjectName(QStringLiteral("E_Slozka"));
  E_Slozka->DialogTitle = QStringLiteral("Výběr složky pro import výsledků vyšetření");
  E_Slozka->setMinimumWidth(420);
  l->addWidget(E_Slozka, 1, 1);
  auto *b = new QHBoxLayout;
  b->addStretch();
  B_OK = new QPushButton(QStringLiteral("Ok"), this);
  B_OK->setObjectName(QStringLiteral("B_OK"));
  B_OK->setDefault(true);
  B_Zpet = new QPushButton(QStringLiteral("Zpět"), this);
  B_Zpet->setObjectName(QStringLiteral("B_Zpet"));
  B_Zpet->setAutoDefault(false);
  b->addWidget(B_OK);
  b->addWidget(B_Zpet);
  l->addLayout(b, 2, 0, 1, 2);
  TlacitkoZrusit = B_Zpet;
  connect(B_OK, &QPushButton::clicked, this, &THX_F_LABI04::Ok);
  connect(B_Zpet, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  resize(560, sizeHint().height());
}

bool THX_F_LABI04::VyberSlozku(QString &typ, QString &slozka) {
  const THX_F_Ciselnik &typy = hx::lab::TypyImportovanychSouboru();
  // An empty type code on entry selects the code list's default.
  NastavKod_ComboBox(typy, CB_TypSouboru, typ.isEmpty() ? typy.VychoziKod : typ);
  E_Slozka->setText(slozka);
  // On cancel both arguments keep the values the caller passed in.
  if (ShowModal() != mrOk)
    return false;
  typ = m_typ;
  slozka = m_slozka;
  return true;
}

void THX_F_LABI04::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Focus is set at each showing, so a reused dialog starts in the folder field again.
  E_Slozka->setFocus();
}

void THX_F_LABI04::Ok() {
  const QString s = hx::lab::NormalizujSlozku(E_Slozka->text());
  // A blank entry, a missing path and a path to a plain file all end here with the same message,
  // and the dialog stays open for correction.
  if (s.isEmpty() || !QFileInfo(s).isDir()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Zadaná složka neexistuje!")});
    E_Slozka->setFocus();
    return;
  }
  // The members are written only after the check has passed, so a result of mrOk comes with a
  // folder that existed at that moment.
  m_slozka = s;
  m_typ = ZjistiKod_ComboBox(hx::lab::TypyImportovanychSouboru(), CB_TypSouboru);
  setModalResult(mrOk);
}
