// The insurers codebook list "Číselník zdravotních pojišťoven": an MDI child that also picks an insurer, with its
// sorts by code and name, the prefix filter of each, the deletion with the insurer's rates, and the rates window
// that follows its current row.
#pragma once

#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QAction;

class THX_F_POJ01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_POJ01(QWidget *parent = nullptr);

  /// The pick: true and the chosen insurer, the record unchanged otherwise.
  bool VyberCiselnikModal(TRec_CisPoj &Rec_CisPoj);
  /// Rebuilds the list and stands on the insurer's row when its id is set (the detail and the rates after a save).
  void CisPojShow(const TRec_CisPoj &Rec);

  /// The current (or chosen) insurer.
  TRec_CisPoj Rec_CisPoj;
  QAction *Act_CisPoj_Sazby = nullptr;

protected:
  void prvniNaplneni(bool modalni) override;
  QString poradi() const override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
  void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) override;
  void naplnMenu(QMenu *menu, bool popup) override;
  void FormClose() override;

private:
  void Sazby();
  /// The rates window, when it is open, shows the current row (again with `vzdy`, else only another insurer).
  void predejSazbam(bool vzdy = false);
};

HX_FORMULAR_DEKLARACE(THX_F_POJ01, HX_F_POJ01)
