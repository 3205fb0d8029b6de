// The register's file dialog.
#include "patients/register/dialog_souboru.h"

#include "core/data/UzivatelParametry.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::registr {

QString KorenIODisku() { return SlozkaVymeny(); }

QString NavrhSouboruIcp(const QString &pripona) {
  const QString icp = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString();
  return KorenIODisku() + (icp.isEmpty() ? QStringLiteral("*") : icp) + pripona;
}

TDialogSouboru::TDialogSouboru(const QString &nazev, const QString &titulek, Rezim rezim, const QString &textAkce,
                               const char *nazevAkce, const QString &napovedaAkce, QWidget *parent)
    : TVkForm(parent) {
  setObjectName(nazev);
  setFormCaption(titulek);
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *hlavni = new QVBoxLayout(this);
  auto *radek = new QHBoxLayout;
  radek->addWidget(new QLabel(QStringLiteral("Soubor:"), this));
  E_Soubor = new TVkFilenameEdit(this);
  E_Soubor->setObjectName(QStringLiteral("E_Soubor"));
  E_Soubor->setMinimumWidth(380);
  E_Soubor->Filter = QStringLiteral("Všechny soubory (*.*)");
  E_Soubor->DialogTitle = titulek;
  if (rezim == Ulozit)
    E_Soubor->vyberSoubor = [this](const QString &aktualni) {
      return QFileDialog::getSaveFileName(this, E_Soubor->DialogTitle, aktualni, E_Soubor->Filter, nullptr,
                                          QFileDialog::DontConfirmOverwrite);
    };
  radek->addWidget(E_Soubor, 1);
  hlavni->addLayout(radek);

  Act_Akce = hx::ui::akceOkna(this, nazevAkce, textAkce, napovedaAkce);
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"));
  connect(Act_Akce, &QAction::triggered, this, [this] { potvrd(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  B_Akce = new QPushButton(textAkce, this);
  B_Akce->setObjectName(QStringLiteral("B_") + QString::fromLatin1(nazevAkce).mid(4));
  B_Akce->setDefault(true);
  B_Akce->setToolTip(napovedaAkce);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(B_Akce, &QPushButton::clicked, Act_Akce, &QAction::trigger);
  connect(B_Zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  tlacitka->addWidget(B_Akce);
  tlacitka->addWidget(B_Zavrit);
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = B_Zavrit;
  // As tall as the file row and the buttons; the size of a window without one left them afloat in empty room.
  resize(sizeHint());
  NactiPoziciOkna(this, false);
}

bool TDialogSouboru::zadej(const QString &pravo, const QString &navrh, QString &soubor) {
  if (!hx::session::MaPravo(pravo, OpravneniAktualizace, FormCaption()))
    return false;
  soubor = navrh;
  return Zadani(soubor);
}

bool TDialogSouboru::existujeSoubor(const QString &soubor) {
  if (QFileInfo(soubor).isFile())
    return true;
  hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaného souboru"),
                      QStringLiteral("Zadaný soubor neexistuje!"));
  return false;
}

bool TDialogSouboru::lzeZapsatSoubor(const QString &soubor) {
  if (QFileInfo::exists(soubor))
    return hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Existence zadaného souboru"),
                               QStringLiteral("Pozor, zadaný soubor existuje. Přejete si jej přepsat?"),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  QFile zkouska(soubor);
  if (soubor.trimmed().isEmpty() || !zkouska.open(QIODevice::WriteOnly)) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                        QStringLiteral("Chybně zadaný výstupní soubor!"));
    return false;
  }
  zkouska.close();
  SmazSoubor(soubor);
  return true;
}

bool TDialogSouboru::Zadani(QString &soubor) {
  Potvrzeno = false;
  m_navrh = soubor;
  ShowModal();
  if (Potvrzeno)
    soubor = E_Soubor->text();
  UlozPoziciOkna(this, false);
  return Potvrzeno;
}

void TDialogSouboru::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  E_Soubor->setText(m_navrh);
  E_Soubor->setFocus();
}

void TDialogSouboru::potvrd() {
  if (!KontrolaSouboru(E_Soubor->text())) {
    E_Soubor->setFocus();
    return;
  }
  Potvrzeno = true;
  Zavri();
}

} // namespace hx::registr
