// The about box "Informace o aplikaci": program, database and interface versions, the system and the maker.
#pragma once

#include "ui/katalog/katalog_oken.h"
#include "ui/infra/VkForm.h"

class QLabel;
class QPushButton;

/// The maker's block of the about box; settings of the build.
struct TUdajeVyrobce {
  QString nazev = QStringLiteral("Tarvin");
  QStringList adresy;
  QStringList telefony;
  QString email;
  QString web;
  QString copyright = QStringLiteral("Copyright © Tarvin");
};
TUdajeVyrobce &UdajeVyrobce();

class THX_F_Informace : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_Informace(QWidget *parent = nullptr);

  /// Shows the dialog modally.
  void ZobrazInformace();
  /// Fills the values, as on every showing.
  void FormShow();

  QLabel *L_Verze = nullptr;
  QLabel *L_Date = nullptr;
  QLabel *L_VerzeDB = nullptr;
  QLabel *L_MetodaZip = nullptr;
  QLabel *L_MetodaInternet = nullptr;
  QLabel *L_VerzeOS = nullptr;
  QLabel *L_Kompilator = nullptr;
  QLabel *L_VerzeRozhraniEReceptu = nullptr;
  QLabel *L_ComputerName = nullptr;
  QLabel *L_Copyright = nullptr;
  QLabel *Label_VerzeDB = nullptr;
  QLabel *Label_MetodaZip = nullptr;
  QLabel *Label_MetodaInternet = nullptr;
  QPushButton *Button1 = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_Informace, HX_F_Informace)

/// The action "O aplikaci HX": creates the box, shows it and releases it.
void ZobrazInformaceOAplikaci();
