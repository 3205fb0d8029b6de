// The editor of the electronic lab request's definition "Definice laboratorní žádanky": the definition XML as text.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QPlainTextEdit;

class THX_F_LABZ01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABZ01(QWidget *parent = nullptr);
  ~THX_F_LABZ01() override;
  /// Shows the stored definition (or the built-in default) modally; "Uložení" stores the text as typed.
  void DefiniceLabZadanky();

  QPlainTextEdit *E_ObsahDefinice = nullptr;
  QAction *Act_Ulozeni = nullptr;
  QAction *Act_Zpet = nullptr;

private:
  void Ulozeni();
  THX_Spojeni ADO_Spojeni{QStringLiteral("labz01")};
};

HX_FORMULAR_DEKLARACE(THX_F_LABZ01, HX_F_LABZ01)
