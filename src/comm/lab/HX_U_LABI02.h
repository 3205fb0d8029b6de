// The file list "Výběr vstupních souborů pro import": the candidates of a batch, of which the user marks those
// to import.
#pragma once

#include "comm/lab/soubory_importu.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QPushButton;
class QTableWidget;

class THX_F_LABI02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABI02(QWidget *parent = nullptr);

  /// The batch's files as "impSoubor;bakSoubor;impTypSouboru": every candidate when the list is not to be shown
  /// or the batch is timer-started, else those the user marks. True when at least one file is returned.
  bool ZjistiSoubory(const TParametryImpXML &parametry, bool automatickyImport, QStringList &soubory,
                     bool zeZvoleneSlozky);

  QTableWidget *G_Soubory = nullptr;
  QAction *Act_Oznaceni = nullptr;
  QAction *Act_OznaceniVse = nullptr;
  QAction *Act_ZruseniVse = nullptr;
  QPushButton *B_Import = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void naplnMrizku();
  void oznac(int radek, bool ano);
  void stav();
  QList<hx::lab::TSouborDavky> m_soubory;
};

HX_FORMULAR_DEKLARACE(THX_F_LABI02, HX_F_LABI02)
