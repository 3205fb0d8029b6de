// The price-list item: the dialog that edits or enters one item under a row lock, with the prefill from the
// insurers' codebooks, its laboratory prices and consumed material edited in place, a save that keeps the
// dialog open when the database refuses it, and a read-only view.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "codebooks/prices/cenik.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QLineEdit;
class QTableWidget;
class QTimer;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_CEN03 : public TVkForm {
  Q_OBJECT
public:
  enum TAktRezim { RezimProhlizeniCenikovePolozky, RezimUpravaCenLaboratori, RezimUpravaMaterialovychPolozek };

  explicit THX_F_CEN03(QWidget *parent = nullptr);
  ~THX_F_CEN03() override;

  /// Edits the item `id`; true and the stored row when saved.
  bool OpravaPolozky(TRec_Cenik &Rec);
  /// A new item starting from the type, currency and validity of the handed-in row (when it has an `id`).
  bool NovaPolozka(TRec_Cenik &Rec);
  /// Shows the item read-only, with "Oprava" to edit it.
  void DetailPolozky(TRec_Cenik &Rec);

  TTypOperace TypOperace = OperaceNovy;
  TAktRezim AktRezim = RezimProhlizeniCenikovePolozky;
  TTypOperace TypOperaceVyr = OperaceDetail;
  TTypOperace TypOperaceMat = OperaceDetail;
  TRec_Cenik Akt_Rec_Cenik;
  bool RezimDetailPolozky = false;
  QString FormCaptionNavrh;
  bool VysledekFormular = false;
  bool PlneniPoli = false;
  bool PlneniPoliLab = false;
  bool PlneniPoliMat = false;

  /// The lists in memory, written with the item.
  QList<hx::ceny::TCenaLaboratore> MD_Vyr;
  QList<hx::ceny::TMaterialPolozky> MD_Mat;

  hx::ui::RadioGroup *RG_Typ = nullptr;
  TVkComboEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkDateEdit *E_Datz = nullptr;
  TVkDateEdit *E_Datu = nullptr;
  TVkEdit *E_KodVar = nullptr;
  TVkEdit *E_NazVar = nullptr;
  QSpinBox *E_Trvani = nullptr;
  QDoubleSpinBox *E_Cena = nullptr;
  QDoubleSpinBox *E_Dph = nullptr;
  QLabel *L_UrceniCeny = nullptr;
  QCheckBox *CB_RegPopl = nullptr;
  TVkComboBox *CB_KodMeny = nullptr;
  QCheckBox *CB_Zaloha = nullptr;
  TVkComboEdit *E_KodVyuctovaniZalohy = nullptr;

  QTableWidget *G_Vyr = nullptr;
  TVkComboEdit *E_KodLab = nullptr;
  TVkEdit *E_NazLab = nullptr;
  QDoubleSpinBox *E_CenaLab = nullptr;
  QTableWidget *G_Mat = nullptr;
  TVkComboEdit *E_KodMat = nullptr;
  TVkEdit *E_NazMat = nullptr;
  QDoubleSpinBox *E_MnozMat = nullptr;
  QDoubleSpinBox *E_CenaMat = nullptr;

  QAction *Act_Uloz = nullptr;
  QAction *Act_Oprava = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_Zpet = nullptr;
  QAction *Act_Vyr_Oprava = nullptr;
  QAction *Act_Vyr_Novy = nullptr;
  QAction *Act_Vyr_Zrus = nullptr;
  QAction *Act_Vyr_Uloz = nullptr;
  QAction *Act_Vyr_Zpet = nullptr;
  QAction *Act_Mat_Oprava = nullptr;
  QAction *Act_Mat_Novy = nullptr;
  QAction *Act_Mat_Zrus = nullptr;
  QAction *Act_Mat_Uloz = nullptr;
  QAction *Act_Mat_Zpet = nullptr;
  QTimer *TimerOnShow = nullptr;

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool spust(TTypOperace operace, TTypOpravneni pravo, TRec_Cenik &Rec);
  void krokOtevreni();
  void napln(const TRec_Cenik &rec);
  TRec_Cenik ctiPolozku() const;
  QString otisk() const;
  void nastavRezim();
  void zmenaTypu();
  void zmenaKodu();
  void obnovUrceniCeny();
  void predvyplnPriVstupu(QObject *pole);
  void vyberKodu();
  void Uloz();
  void Oprava();
  void Zpet();
  void obnovGridy();
  void zobrazRadekVyr();
  void zobrazRadekMat();
  void zmenaMaterialu(bool kodZmenen);
  void upravVyr(TTypOperace operace);
  void upravMat(TTypOperace operace);
  void ulozVyr();
  void ulozMat();
  void zrusVyr();
  void zrusMat();
  void konecRadku();
  /// After the row's check: the row stored into the dependent list and shown, or the check's message.
  template <class T>
  void ulozRadek(const hx::ciselniky::ChybaZadani &ch, QList<T> &seznam, QTableWidget *grid, int radek, const T &h,
                 QString T::*kod);
  /// The dependent list's row under the cursor dropped after the question.
  template <class T> void zrusRadek(QList<T> &seznam, QTableWidget *grid, const QString &titulek, const QString &otazka);
  QDoubleSpinBox *pole(int desetin, double max, const char *nazev);
  /// A code box that types in upper case and picks by `vyber`, with its read-only name box beside it.
  void kodSNazvem(QWidget *rodic, const char *kod, int delka, const char *nazev, TVkComboEdit *&E_Kod, TVkEdit *&E_Naz,
                  bool (*vyber)(QLineEdit *));

  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;
  std::unique_ptr<hx::ciselniky::ZamekRadku> m_zamek;
  QString m_otisk;
  QPushButton *B_Uloz = nullptr;
  QPushButton *B_Oprava = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QPushButton *B_Zpet = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_CEN03, HX_F_CEN03)
