// "eNeschopenka - výběry dat": the user picks one of the addresses, employments, open cases or ICPE registrations
// the administration returned; the number of the chosen row goes back to the reader of the answer.
#pragma once

#include "comm/services/HX_U_eNeschop_Odpovedi.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QStandardItemModel;
class QWidget;
class TVkDBGrid;

enum TVariantaVyberu { VyberNone, VyberAdresy, VyberZamestnani, VyberPripadu, VyberIcpe };

class THX_F_NESCHOP02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_NESCHOP02(QWidget *parent = nullptr);
  ~THX_F_NESCHOP02() override;

  /// Fills the list of the table's kind with its rows, in their order.
  void NaplnTabulku(const hx::eneschop::TTabulkaVyberu &tabulka);

  /// Each shows the window modally for its kind: true with the 1-based number of the chosen row.
  bool VyberAdresu(qint32 &index);
  bool VyberZamestnani(qint32 &index);
  bool VyberPripad(qint32 &index);
  bool VyberIcpe(qint32 &index);

  /// Takes the current row of the shown list and closes; an empty list keeps the window open.
  void Vyber();

  TVariantaVyberu VariantaVyberu = VyberNone;
  bool VysledekVyberu = false;
  qint32 IndexVysledkuVyberu = 0;

  QWidget *P_Adresy = nullptr, *P_Zamestnani = nullptr, *P_Pripady = nullptr, *P_RegistraceIcpe = nullptr;
  TVkDBGrid *G_Adresy = nullptr, *G_Zamestnani = nullptr, *G_Pripady = nullptr, *G_RegistraceIcpe = nullptr;
  QAction *Act_VyberDat_Vyber = nullptr, *Atc_VyberDat_Zavrit = nullptr;

private:
  bool zobraz(TVariantaVyberu varianta, qint32 &index);
  TVkDBGrid *grid(TVariantaVyberu varianta) const;
  QStandardItemModel *m_modely[5] = {};
  QString m_titulek;
};

HX_FORMULAR_DEKLARACE(THX_F_NESCHOP02, HX_F_NESCHOP02)

/// The pick of the answer readers through a fresh window for each choice; 0 when none was chosen.
int VyberPolozkyDialogem(const hx::eneschop::TTabulkaVyberu &tabulka);
