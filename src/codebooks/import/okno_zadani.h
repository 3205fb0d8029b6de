// The load dialog the insurer and drug-agency codebook windows share: the version, its validity, the file
// and its code page, checked before the caller loads the file.
#pragma once

#include "codebooks/import/druhy.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"

class QAction;
class QPushButton;
class TVkComboBox;
class TVkDateEdit;
class TVkFilenameEdit;
class TVkMaskEdit;

namespace hx::ciselniky {

class OknoZadaniNacteni : public TVkForm {
  Q_OBJECT
public:
  OknoZadaniNacteni(TRodina rodina, const QString &nazev, QWidget *parent);
  ~OknoZadaniNacteni() override;

  /// Checks the user's right to load the kind, then shows the dialog modally; true with the confirmed
  /// values when the user confirmed valid input. The drug-agency dialog leaves `kodovani` as it came.
  bool ZadaniNacteniCiselniku(const QString &typ, qint32 &verze, TDateTime &platnostOd, TDateTime &platnostDo,
                              QString &soubor, QString &kodovani);

  QString TypCis;
  qint32 verze = 0;
  TDateTime platnostOd;
  TDateTime platnostDo;
  QString soubor;
  QString kodovani;
  bool nacistCiselnik = false;
  bool ZmenaSoubor = false;
  /// The file dialog's filter as the dialog builds it ("text|pattern|…").
  QString Filtr;

  TVkMaskEdit *E_Verze = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  TVkFilenameEdit *E_Soubor = nullptr;
  TVkComboBox *E_Kodovani = nullptr;
  QAction *Act_Nacteni = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Nacteni = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void FormShow();
  void NastavFiltr(const QString &filtr);
  void E_VerzeChange();
  void Act_NacteniExecute();

  TRodina m_rodina;
  THX_Spojeni m_spojeni;
  bool m_plneni = false;
};

/// The filter of the "text|pattern|…" form as Qt's file dialog takes it; "*.*" matches every file.
QString FiltrDialogu(const QString &filtr);

} // namespace hx::ciselniky
