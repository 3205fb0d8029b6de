// The commission groups of the requesters and their levels: the group list "Číselník provizních skupin", the
// group detail, the level list of one group and the level detail, all MDI children; the details stay open
// next to their lists and refresh them after a save.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>
#include <memory>

class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;
class TVkEdit;

namespace hx::ceny {

using hx::ciselniky::ChybaZadani;

/// A detail of the commission windows: a non-modal MDI child that holds its row locked from its opening to
/// its save or close, keeps its values when a save fails, and asks before it drops typed values.
class TDetailMDI : public TVkForm {
  Q_OBJECT
public:
  TTypOperace TypOperace = OperaceNovy;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  TDetailMDI(const QString &nazev, const QString &titulek, const QString &tabulka, const QString &titulekUlozeni,
             QWidget *parent);
  ~TDetailMDI() override;

  /// Shows the window; an edit locks the row of the key and gives it in `radek`, a new row begins its
  /// transaction. False, after the locked-row message and with the window closed, when the row cannot be held.
  bool otevri(TTypOperace operace, const QVariant &klic, QSqlRecord *radek);
  /// An edit of the row of the key: `napln` shows the locked row, whose values become the loaded state.
  bool otevriOpravu(const QVariant &klic, const std::function<void(const QSqlRecord &)> &napln);
  /// A new row of the values shown, which become the loaded state.
  bool otevriNovy();
  /// True when nothing typed would be lost, or the user agreed to drop it.
  bool lzeZahodit();
  /// True when the window is not open or may drop what is typed in it.
  bool lzeOtevrit() { return !isVisible() || lzeZahodit(); }
  /// The values as loaded: later changes of `stav()` are typed work.
  void zapamatujStav() { m_stav = stav(); }

  virtual QStringList stav() const = 0;
  virtual ChybaZadani kontroluj() = 0;
  virtual QSqlRecord zapis(const QSqlDatabase &db) = 0;
  virtual void poUlozeni(const QSqlRecord &radek) = 0;

  QFormLayout *formular() const { return m_formular; }
  bool jeOprava() const { return TypOperace == OperaceOprava; }
  bool FormCloseQuery() override;
  void FormClose() override;

  THX_Spojeni ADO_Spojeni;

private:
  void Ulozit();
  bool drz();

  QString m_tabulka;
  QString m_titulekUlozeni;
  QVariant m_klic;
  QStringList m_stav;
  QFormLayout *m_formular = nullptr;
  std::unique_ptr<hx::ciselniky::ZamekRadku> m_zamek;
};

} // namespace hx::ceny

class THX_F_PRO01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_PRO01(QWidget *parent = nullptr);

  /// Refreshes the groups on the group `id` and shows its levels in the open level window.
  void CisProvizeShow(const TRec_CisProvize &rec);
  /// The group under the cursor, a zeroed record without rows.
  TRec_CisProvize AktualniSkupina() const;

  TRec_CisProvize Rec_CisProvize;
  QAction *Act_CisProvize_Hodnoty = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  QString poradi() const override;
  void prvniNaplneni(bool modalni) override;
  void Oprava() override;
  void Novy() override;
  bool otevriOpravu(const QSqlRecord &, QVariant &) override { return false; }
  bool otevriNovy(const QSqlRecord &, QVariant &) override { return false; }
  QStringList zavislosti(const QSqlDatabase &db, const QSqlRecord &radek) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
  void smazDalsi(const QSqlDatabase &db, const QSqlRecord &radek) override;
  void FormClose() override;

private:
  void Hodnoty();
  void sledujSkupinu();
};

class THX_F_PRO02 : public hx::ceny::TDetailMDI {
  Q_OBJECT
public:
  explicit THX_F_PRO02(QWidget *parent = nullptr);

  void NovaSkupina(const TRec_CisProvize &Rec);
  void OpravaSkupiny(const TRec_CisProvize &Rec);

  TRec_CisProvize Rec_CisProvize;
  TRec_CisProvize Akt_Rec_CisProvize;
  TVkEdit *E_Kod = nullptr;
  TVkEdit *E_Nazev = nullptr;

protected:
  QStringList stav() const override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

class THX_F_PRO03 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_PRO03(QWidget *parent = nullptr);

  /// Shows the levels of the group; a group that is gone gives the locked-row message and closes the window.
  void ProvizniStupne(const TRec_CisProvize &Rec);
  void CisProvizniStupneShow(const TRec_CisProvizniStupne &Rec);

  TRec_CisProvize Akt_Rec_CisProvize;
  TRec_CisProvizniStupne Rec_CisProvizniStupne;
  QLabel *L_NazSkup = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void podminky(hx::ciselniky::Podminky &p) const override;
  QString poradi() const override;
  void prvniNaplneni(bool modalni) override;
  void Oprava() override;
  void Novy() override;
  bool otevriOpravu(const QSqlRecord &, QVariant &) override { return false; }
  bool otevriNovy(const QSqlRecord &, QVariant &) override { return false; }
  bool potvrdZruseni(const QSqlRecord &radek) override;
  void FormClose() override;
};

class THX_F_PRO04 : public hx::ceny::TDetailMDI {
  Q_OBJECT
public:
  explicit THX_F_PRO04(QWidget *parent = nullptr);

  void OpravaStupne(const TRec_CisProvizniStupne &Rec, const TRec_CisProvize &Skupina);
  void NovyStupen(const TRec_CisProvizniStupne &Rec, const TRec_CisProvize &Skupina);

  TRec_CisProvize Akt_Rec_CisProvize;
  TRec_CisProvizniStupne Rec_CisProvizniStupne;
  TRec_CisProvizniStupne Akt_Rec_CisProvizniStupne;
  QDoubleSpinBox *E_CastkaOd = nullptr;
  QDoubleSpinBox *E_CastkaDo = nullptr;
  QDoubleSpinBox *E_Procento = nullptr;

protected:
  QStringList stav() const override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;

private:
  void napln(const TRec_CisProvizniStupne &rec);
};

HX_FORMULAR_DEKLARACE(THX_F_PRO01, HX_F_PRO01)
HX_FORMULAR_DEKLARACE(THX_F_PRO02, HX_F_PRO02)
HX_FORMULAR_DEKLARACE(THX_F_PRO03, HX_F_PRO03)
HX_FORMULAR_DEKLARACE(THX_F_PRO04, HX_F_PRO04)
