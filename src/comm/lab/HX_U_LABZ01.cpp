// The editor of the electronic lab request's definition.
#include "comm/lab/HX_U_LABZ01.h"

#include "comm/lab/ezadanka.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_LABZ01, HX_F_LABZ01)

THX_F_LABZ01::THX_F_LABZ01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABZ01"));
  setFormCaption(QStringLiteral("Definice laboratorní žádanky"));
  EnterAsTab = false;
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  auto *nastroje = new QToolBar(this);
  nastroje->setObjectName(QStringLiteral("TB_Nastroje"));
  nastroje->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Act_Ulozeni = new QAction(QStringLiteral("Uložení"), this);
  Act_Ulozeni->setObjectName(QStringLiteral("Act_Ulozeni"));
  Act_Ulozeni->setToolTip(QStringLiteral("Uložení definice"));
  Act_Ulozeni->setShortcut(Qt::Key_F2);
  Act_Zpet = new QAction(QStringLiteral("Zpět"), this);
  Act_Zpet->setObjectName(QStringLiteral("Act_Zpet"));
  Act_Zpet->setShortcut(Qt::Key_Escape);
  for (QAction *a : {Act_Ulozeni, Act_Zpet}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    nastroje->addAction(a);
  }
  AkceUlozeni = Act_Ulozeni;
  l->addWidget(nastroje);
  E_ObsahDefinice = new QPlainTextEdit(this);
  E_ObsahDefinice->setObjectName(QStringLiteral("E_ObsahDefinice"));
  E_ObsahDefinice->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  E_ObsahDefinice->setLineWrapMode(QPlainTextEdit::NoWrap);
  E_ObsahDefinice->setTabStopDistance(E_ObsahDefinice->fontMetrics().horizontalAdvance(QStringLiteral("    ")));
  l->addWidget(E_ObsahDefinice);
  connect(Act_Ulozeni, &QAction::triggered, this, &THX_F_LABZ01::Ulozeni);
  connect(Act_Zpet, &QAction::triggered, this, [this] { Zavri(); });
  HlidejZmeny(true);
  resize(760, 560);
}

THX_F_LABZ01::~THX_F_LABZ01() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_LABZ01::DefiniceLabZadanky() {
  try {
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    E_ObsahDefinice->setPlainText(hx::lab::NactiDefiniciEZadanky(ADO_Spojeni.db()));
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Definice laboratorní žádanky"),
                                QStringLiteral("Definici laboratorní žádanky nelze načíst!\n\n") + e.zprava()});
    return;
  }
  ZapomenZmeny();
  ShowModal();
}

void THX_F_LABZ01::Ulozeni() {
  try {
    hx::lab::UlozDefiniciEZadanky(ADO_Spojeni.db(), E_ObsahDefinice->toPlainText());
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení definice laboratorní žádanky"),
                                QStringLiteral("Při pokusu o uložení definice došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nDefinice nebyla uložena!")});
    return;
  }
  ZapomenZmeny();
  setModalResult(mrOk);
  Zavri();
}
