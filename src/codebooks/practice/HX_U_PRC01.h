// The workplaces codebook: the list "Číselník pracovišť" with its two search fields and the deletion of a
// workplace with its settings, and the detail with the workplace's nine pages of settings.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/pracoviste.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QHash>

// Declares a list form and a detail form for workplaces, built on the shared codebook list and
// detail classes. The list's overrides receive the current row and hand back the key of the edited
// or new workplace through klic. The detail takes a record by reference and reports the outcome as
// a bool. Its settings travel separately from TRec_CisPrac, in a TNastaveniPracoviste that
// nastav() accepts and cti() produces.
class QCheckBox;
class QTabWidget;
class TVkComboBox;
class TVkComboEdit;
class TVkEdit;
class TVkListView;
class TVkMaskEdit;
class TVkSpinEdit;

class THX_F_PRC01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_PRC01(QWidget *parent = nullptr);

  // The parameter has the same name as the member below. In a body that keeps this name, the bare
  // name means the caller's record and the member is reached only through this->.
  bool VyberCiselnikModal(TRec_CisPrac &Rec_CisPrac);
  /// The list refreshed and positioned on the workplace.
  void CisPracShow(const TRec_CisPrac &rec) { Obnov(rec.id); }

  TRec_CisPrac Rec_CisPrac;

protected:
  void prvniNaplneni(bool modalni) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
  // The connection arrives as an argument, so further statements can run on the caller's
  // connection and share its transaction if one is open.
  void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) override;
};

class THX_F_PRC03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_PRC03(QWidget *parent = nullptr);

  bool OpravaPracoviste(TRec_CisPrac &Rec_CisPrac);
  bool NovePracoviste(TRec_CisPrac &Rec_CisPrac);

  TRec_CisPrac Rec_CisPrac;
  TRec_CisPrac Akt_Rec_CisPrac;
  QString VychoziRegistrator;
  THX_F_Ciselnik CisVychoziRegistrator;
  THX_F_Ciselnik CisStatistickeSkupiny;

  // These pointers start as null, so code that runs before the widgets are built can test for
  // them.
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkEdit *E_Popis = nullptr;
  QTabWidget *PC_Nastaveni = nullptr;
  TVkListView *LV_Registratori = nullptr;
  TVkComboBox *CB_VychoziRegistrator = nullptr;
  TVkListView *LV_DokladyPoj = nullptr;
  TVkListView *LV_Nahrady = nullptr;
  TVkListView *LV_StatistickeSkupiny = nullptr;
  TVkSpinEdit *E_DokPoj_Od = nullptr;
  TVkSpinEdit *E_DokPoj_Do = nullptr;
  TVkSpinEdit *E_DavPoj_Od = nullptr;
  TVkSpinEdit *E_DavPoj_Do = nullptr;
  TVkSpinEdit *E_Ucty_Od = nullptr;
  TVkSpinEdit *E_Ucty_Do = nullptr;
  TVkComboEdit *E_ICP = nullptr;
  TVkComboEdit *E_VazbaDiaSDia = nullptr;
  TVkEdit *E_Kontroly_VZPB2BKontrolaPojisteniPouzeNaStanicich = nullptr;
  /// The check boxes of the Boolean settings, by setting name (named "CB_" and the name).
  QHash<QString, QCheckBox *> Prepinace;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  void vytvorStranky();
  void nastav(const hx::ciselniky::TNastaveniPracoviste &n);
  // Because the method is const, it sees Prepinace as a const hash. Looking up a setting name that
  // is not there yields a null check box and adds no entry.
  hx::ciselniky::TNastaveniPracoviste cti() const;
  void obnovVychoziRegistrator();
  TVkListView *seznam(QWidget *stranka, const QString &sloupec2, const QString &sloupec3, const char *nazev);

  // Held by value, so changing it leaves other copies of the settings alone.
  hx::ciselniky::TNastaveniPracoviste m_nastaveni;
};

HX_FORMULAR_DEKLARACE(THX_F_PRC01, HX_F_PRC01)
HX_FORMULAR_DEKLARACE(THX_F_PRC03, HX_F_PRC03)
