// The booking editor "Objednávky - detail": a new booking, or the correction of one that replaces its row by a new
// row while the old row stays, marked invalid.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_flow.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTimer;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;
class TVkRichEdit;
class TVkSpinEdit;

class THX_F_OBJ03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_OBJ03(QWidget *parent = nullptr);
  ~THX_F_OBJ03() override;

  /// A new booking prefilled from the record; true with the stored row (its new id).
  bool NovaObjednavka(TRec_Objednavky &rec);
  /// The correction of the booking of the record's id; true with the new row that replaced it.
  bool OpravaObjednavky(TRec_Objednavky &rec);

  TTypOperace TypOperace = OperaceNovy;
  TRec_Objednavky Akt_Rec_Objednavky;
  qint32 AktPacientId = 0;
  bool PlneniPoli = false;
  bool VysledekFormular = false;

  TVkComboBox *CB_ObjednaciKnihy = nullptr;
  TVkComboEdit *E_Pacient = nullptr;
  QLabel *L_TypAktPacient = nullptr;
  TVkEdit *E_Telefon = nullptr;
  TVkDateEdit *E_DatOsetreni = nullptr;
  TVkMaskEdit *E_CasOsetreniOd = nullptr;
  TVkMaskEdit *E_CasOsetreniDo = nullptr;
  TVkSpinEdit *E_DobaOsetreni = nullptr;
  TVkEdit *E_TextOsetreni = nullptr;
  TVkEdit *E_Lekar = nullptr;
  TVkEdit *E_Zadatel = nullptr;
  TVkRichEdit *E_Poznamka = nullptr;
  TVkEdit *E_DatObjednani = nullptr;
  TVkEdit *E_Podpis = nullptr;
  QAction *Act_ObjednaciKalendar = nullptr;
  QAction *Act_VolneTerminy = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_ObjednaciKalendar = nullptr;
  QPushButton *B_VolneTerminy = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;
  THX_F_Ciselnik CisKnihy;

  /// "Uložit": the checks, then the store; the dialog closes once the checks passed.
  void Ulozit();
  void Zavrit();
  void ObjednaciKalendar();
  void VolneTerminy();
  /// The book of the combo's current code; empty when it cannot be loaded.
  QUuid IdKnihy() const;
  void NastavKnihu(const QUuid &id);

protected:
  void FormClose() override;

private:
  void naplnPole();
  void zmenaPacienta();
  void vyberPacienta();
  void zmenaZacatku();
  void zmenaKonce();
  void zmenaDoby();
  void prepocitejDobu();
  void prepocitejKonec();
  void zamereni();
  bool otevri();

  THX_Spojeni ADO_Spojeni{QStringLiteral("objednavka")};
  THX_Spojeni ADO_Spojeni_Update{QStringLiteral("objednavka_zapis")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

HX_FORMULAR_DEKLARACE(THX_F_OBJ03, HX_F_OBJ03)
