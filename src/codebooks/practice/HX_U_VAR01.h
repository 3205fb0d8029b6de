// The cost centres codebook: the list "Číselník středisek", its selection settings and its detail; the
// detail of a code with a validity and a name, which the auxiliary symbols share.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/nastaveni_vyberu.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/filtry/HX_F_VAR_Filtr.h"
#include "ui/katalog/katalog_oken.h"

class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_VAR01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_VAR01(QWidget *parent = nullptr);

  /// The pick: true and the chosen centre.
  bool VyberCiselnikModal(TRec_CisVar &Rec);
  TRec_CisVar Rec_CisVar;
  THX_F_VAR_Filtr *HX_F_VAR01_Filtr = nullptr;

protected:
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
  bool otevriNastaveniVyberu() override;
};

class THX_F_VAR02 : public hx::ciselniky::TNastaveniVyberu {
  Q_OBJECT
public:
  explicit THX_F_VAR02(QWidget *parent = nullptr);
};

namespace hx::ciselniky {

/// A detail of a code of up to six digits, a validity and a name (cost centres, auxiliary symbols).
class TDetailKodPlatnosti : public TDetailCiselniku {
  Q_OBJECT
public:
  TVkMaskEdit *E_Kod = nullptr;
  TVkDateEdit *E_PlatnostOd = nullptr;
  TVkDateEdit *E_PlatnostDo = nullptr;
  TVkEdit *E_Naz = nullptr;

protected:
  TDetailKodPlatnosti(TPopisDetailu popis, const QString &popisKodu, int delkaNazvu, QWidget *parent);
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

  /// The row as handed in (and after a save as stored), and the values read at the save.
  TRec_CisVar m_akt;
  TRec_CisVar m_rec;
};

} // namespace hx::ciselniky

class THX_F_VAR03 : public hx::ciselniky::TDetailKodPlatnosti {
  Q_OBJECT
public:
  explicit THX_F_VAR03(QWidget *parent = nullptr);

  bool OpravaStrediska(TRec_CisVar &Rec_CisVar);
  bool NoveStredisko(TRec_CisVar &Rec_CisVar);

protected:
  hx::ciselniky::ChybaZadani kontroluj() override;
};

HX_FORMULAR_DEKLARACE(THX_F_VAR01, HX_F_VAR01)
HX_FORMULAR_DEKLARACE(THX_F_VAR02, HX_F_VAR02)
HX_FORMULAR_DEKLARACE(THX_F_VAR03, HX_F_VAR03)
