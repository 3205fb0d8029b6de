// The upgrade window "Aktualizace databázové struktury": the chosen steps, the run's log and its result.
#pragma once

#include "core/session/HX_U_DB01.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/okno_prubehu.h"

class TVkDBGrid;

class THX_F_DB01 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  enum TTypOperaceUpgradeDB { ZadaniUpgradeDB, PrubehUpgradeDB };

  explicit THX_F_DB01(QWidget *parent = nullptr);
  ~THX_F_DB01() override;

  /// Shows the window modally and runs the upgrade as the given administrator; the result tells
  /// whether all steps ran and were recorded, `nabidnoutObnovuDB` whether a step failed after the
  /// run had begun.
  bool SpustUpgradeDB(const QString &userName, const QString &password, bool &nabidnoutObnovuDB);

  QString UserName;
  QString Password;
  TTypOperaceUpgradeDB TypOperaceUpgradeDB = ZadaniUpgradeDB;
  bool VysledekUpgradeDB = false;
  bool NabidnoutObnovuDB = false;

  /// The run itself; tests set its waits between the exclusive-use checks.
  hx::session::UpgradeDB &upgrade() { return m_upgrade; }

  TVkDBGrid *G_VerzeDB = nullptr;

protected:
  void showEvent(QShowEvent *e) override;
  bool FormCloseQuery() override;

private:
  void spust();
  void nastavStav(TTypOperaceUpgradeDB stav);

  hx::session::UpgradeDB m_upgrade;
  bool m_spusteno = false;
  class Model;
  Model *m_model = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_DB01, HX_F_DB01)
