// The question of the DOS take-over where its findings go: findings or daily notes.
#include "takeover/HX_U_PRE02.h"

#include "ui/infra/radiogroup.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(Thx_f_pre02, HX_F_PRE02)

Thx_f_pre02::Thx_f_pre02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_PRE02"));
  setFormCaption(QStringLiteral("Volba typu záznamů"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *svisle = new QVBoxLayout(this);
  for (const char *text : {"Na seznamu převáděných dat jsou nálezy.", "Určete, do které kategorie patří."}) {
    auto *radek = new QLabel(QString::fromUtf8(text), this);
    QFont f = radek->font();
    f.setBold(true);
    radek->setFont(f);
    svisle->addWidget(radek);
  }
  RG_typnal = new hx::ui::RadioGroup(this);
  RG_typnal->setObjectName(QStringLiteral("RG_typnal"));
  RG_typnal->setColumns(2);
  RG_typnal->setItems({QStringLiteral("Nálezy"), QStringLiteral("Dekurzy")});
  RG_typnal->setItemIndex(0);
  svisle->addWidget(RG_typnal);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  B_ok = new QPushButton(QStringLiteral("OK"), this);
  B_ok->setObjectName(QStringLiteral("B_ok"));
  B_ok->setDefault(true);
  tlacitka->addWidget(B_ok);
  tlacitka->addStretch();
  svisle->addLayout(tlacitka);
  connect(B_ok, &QPushButton::clicked, this, &Thx_f_pre02::B_okClick);
}

Thx_f_pre02::~Thx_f_pre02() = default;

QString Thx_f_pre02::typ_nalezu() {
  m_typ = QStringLiteral("nalezy");
  ShowModal();
  return m_typ;
}

void Thx_f_pre02::B_okClick() {
  m_typ = RG_typnal->itemIndex() == 1 ? QStringLiteral("dekursy") : QStringLiteral("nalezy");
  setModalResult(mrOk);
}
