// The save dialog "Uložení tiskové šablony": the printout key, the name, the author and the date of a
// template being stored from the designer.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QUuid>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class THX_Spojeni;

class THX_F_FastRep02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_FastRep02(QWidget *parent = nullptr);
  ~THX_F_FastRep02() override;

  /// Asks for key and name and appends a new template; on success `SablonaId` is the new id. A blank
  /// design (no template to take the key from) is preset to `vychoziFormular`.
  bool UlozNovouTiskovouSablonu(QUuid &SablonaId, const QByteArray &TiskovaSablona, bool MoznostUrceniFormulare,
                                const QString &vychoziFormular = {});
  /// Asks and overwrites the template `SablonaId`.
  bool UlozZmenenouTiskovouSablonu(QUuid &SablonaId, const QByteArray &TiskovaSablona, bool MoznostUrceniFormulare);

  QComboBox *CB_Formular = nullptr;
  QLineEdit *E_Jmeno = nullptr;
  QLineEdit *E_Autor = nullptr;
  QLineEdit *E_Datum = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

  QUuid SablonaId;
  QByteArray TiskovaSablona;
  TTypOperace TypOperace = OperaceNovy;
  bool MoznostUrceniFormulare = false;
  bool VysledekUlozeniNoveTiskoveSablony = false;
  bool VysledekUlozeniOpraveneTiskoveSablony = false;

private:
  bool uloz(QUuid &id, const QByteArray &sablona, bool moznost, const QString &formular, const QString &jmeno);
  void Ulozit();
  std::unique_ptr<THX_Spojeni> m_spojeni;
};

HX_FORMULAR_DEKLARACE(THX_F_FastRep02, HX_F_FastRep02)
