// The surgeries codebook: the list "Číselník ordinací" with the cost calculation of a surgery, and the detail
// with the surgery's own number series of patient accounts; the list and detail of a code, a name and a
// description keyed by a GUID, which the laboratories share.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QTabWidget;
class TVkEdit;
class TVkMaskEdit;
class TVkSpinEdit;

namespace hx::ciselniky {

/// A list of code, name and description keyed by a GUID: Enter in the search field chooses, Esc closes.
TPopisSeznamu popisSeznamuGuid();

/// The detail of such a codebook.
class TDetailKodNazevPopis : public TDetailCiselniku {
  Q_OBJECT
public:
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
  TVkEdit *E_Popis = nullptr;

protected:
  TDetailKodNazevPopis(TPopisDetailu popis, QWidget *parent);
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  void poUlozeni(const QSqlRecord &radek) override;
  void ctiZaznam();

  TRec_CisOrd m_akt;
  TRec_CisOrd m_rec;
};

} // namespace hx::ciselniky

class THX_F_ORD01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_ORD01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisOrd &Rec);
  TRec_CisOrd Rec_CisOrd;
  QAction *Act_CisOrd_Kalkulace = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void prvniNaplneni(bool modalni) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
  QString zpravaPouziti(const QStringList &tabulky) const override;
  void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) override;

private:
  void Kalkulace();
};

class THX_F_ORD03 : public hx::ciselniky::TDetailKodNazevPopis {
  Q_OBJECT
public:
  explicit THX_F_ORD03(QWidget *parent = nullptr);

  bool OpravaOrdinace(TRec_CisOrd &Rec);
  bool NovaOrdinace(TRec_CisOrd &Rec);

  QTabWidget *PC_Nastaveni = nullptr;
  QWidget *TS_Ucty = nullptr;
  QCheckBox *CB_SamostatnaRadaUctu = nullptr;
  TVkSpinEdit *E_Ucty_Od = nullptr;
  TVkSpinEdit *E_Ucty_Do = nullptr;
  QCheckBox *CB_BezhotovostniDoklady = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;

private:
  void nastavUcty(const hx::ciselniky::TUctyOrdinace &u);
  hx::ciselniky::TUctyOrdinace m_ucty;
};

HX_FORMULAR_DEKLARACE(THX_F_ORD01, HX_F_ORD01)
HX_FORMULAR_DEKLARACE(THX_F_ORD03, HX_F_ORD03)
