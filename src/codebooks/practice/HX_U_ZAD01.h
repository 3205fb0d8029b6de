// The care requesters codebook: the list "Číselník žadatelů péče" with its contract check, its selection
// settings, and the detail with the commission and electronic-communication settings.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_practice.h"
#include "ui/filtry/HX_F_ZAD_Filtr.h"
#include "ui/katalog/katalog_oken.h"

// The members below hold these widgets only through pointers, so forward declarations are enough;
// a source file that calls one of them has to include its header.
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class TVkComboBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_ZAD01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_ZAD01(QWidget *parent = nullptr);

  /// The pick, searched on the initial text first.
  bool VyberCiselnikModal(TRec_CisZad &Rec, const QString &TextVyber = {});

  TRec_CisZad Rec_CisZad;
  // VyberCiselnikModal declares a parameter of the same name. In a definition that keeps the name,
  // the parameter hides this member, which is then reached only as this->TextVyber.
  QString TextVyber;
  THX_F_ZAD_Filtr *HX_F_ZAD01_Filtr = nullptr;
  QAction *Act_CisZad_KontrolaStavuSmlouvy = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  void prvniNaplneni(bool modalni) override;
  // The row comes in read-only; klic is the non-const reference through which the override can
  // hand a key back to its caller.
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNastaveniVyberu() override;
  bool potvrdZruseni(const QSqlRecord &radek) override;

private:
  void KontrolaStavuSmlouvy();
};

// Adds only its constructor, so whatever differs from TNastaveniVyberu has to be set up there.
class THX_F_ZAD02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_ZAD02(QWidget *parent = nullptr);
};

class THX_F_ZAD03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_ZAD03(QWidget *parent = nullptr);

  bool OpravaZadatele(TRec_CisZad &Rec);
  bool NovyZadatel(TRec_CisZad &Rec);

  TRec_CisZad Rec_CisZad;
  // A full record of its own beside Rec_CisZad, held by value: a change in one does not reach the
  // other until it is copied.
  TRec_CisZad Akt_Rec_CisZad;
  THX_F_Ciselnik CisProvize;

  // The widget pointers start as null and the class declares no destructor to delete them, so the
  // widgets depend on a Qt parent for their release.
  TVkMaskEdit *E_Kod = nullptr;
  TVkMaskEdit *E_Var = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  TVkMaskEdit *E_ICZ = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkComboEdit *E_Odbornost = nullptr;
  TVkMaskEdit *E_IcpZad = nullptr;
  TVkEdit *E_Telefon = nullptr;
  QPlainTextEdit *E_Poznamka = nullptr;
  QCheckBox *CB_Nekontrolovat_VZP_B2B = nullptr;
  QCheckBox *CB_Provize = nullptr;
  TVkComboBox *CB_ProvizeTab = nullptr;
  TVkEdit *E_BUcet = nullptr;
  QCheckBox *CB_ProvizePrikUh = nullptr;
  QCheckBox *CB_ElKom = nullptr;
  TVkEdit *E_KomEmail = nullptr;
  hx::ui::RadioGroup *RG_KomRozhrani = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  // An empty text in the returned ChybaZadani means that the input passes; the helper chyba()
  // builds one from a message and a field name.
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  void napln();
  void obnovProvize();
  void obnovElKom();
};

HX_FORMULAR_DEKLARACE(THX_F_ZAD01, HX_F_ZAD01)
HX_FORMULAR_DEKLARACE(THX_F_ZAD02, HX_F_ZAD02)
HX_FORMULAR_DEKLARACE(THX_F_ZAD03, HX_F_ZAD03)
