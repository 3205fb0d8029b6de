// The printer set-up dialog: the printer, its paper, two-sided printing and the orientation that
// become the program's current print settings.
#pragma once

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// The common printer set-up dialog of the system, in our own controls over the print system's
/// printers (hx::ui::zdrojTiskaren). It opens on the current printer, else the default one.
class TPrinterSetupDialog : public QDialog {
  Q_OBJECT
public:
  explicit TPrinterSetupDialog(QWidget *parent = nullptr);

  /// Shows the dialog modally; true when the choice was confirmed and became hx::ui::nastaveniTisku().
  /// Without an installed printer a message says so and nothing opens.
  bool Execute();

  QComboBox *CB_Tiskarna = nullptr;
  QLabel *L_Stav = nullptr;
  QLabel *L_Typ = nullptr;
  QLabel *L_Umisteni = nullptr;
  QLabel *L_Komentar = nullptr;
  QComboBox *CB_Papir = nullptr;
  QCheckBox *CHB_Oboustranne = nullptr;
  QRadioButton *RB_NaVysku = nullptr;
  QRadioButton *RB_NaSirku = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void zobrazTiskarnu();
};
