// The conditions dialog the three statistics share: period, document types, kinds of insurance (treatments
// only), grouping, age band, the five code lists and the printing switches; and the generation window of the
// two whose groups list their diagnoses or codes.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/obdobi_sestav.h"
#include "reports/statistiky.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

/// The period box is its base: the controls stand under their names.
class TDialogStatistiky : public TDialogSestavy, public hx::sestavy::TObdobiMesicu {
  Q_OBJECT
public:
  /// `osetreni`: the treatment statistics with their kinds of insurance and totals.
  TDialogStatistiky(const QString &nazev, const QString &titulek, const QString &pravo, bool osetreni, QWidget *parent);
  ~TDialogStatistiky() override;

  /// The conditions; the other two statistics read the fields they have.
  THX_F_REP68_Nastaveni Nastaveni;

  QTreeWidget *LV_DokladyPoj = nullptr;
  QTreeWidget *LV_DruhyPojisteni = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_VyberVek = nullptr;
  QSpinBox *E_VekOd = nullptr;
  QSpinBox *E_VekDo = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;
  QCheckBox *CB_NetisknoutSoucty = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;

protected:
  QWidget *prvniOvladac() override;
  /// Reads the controls and checks them; false after the error box.
  bool prectiAZkontroluj();
  /// After a generation the focus goes back to the period.
  void poGenerovani();

private:
  void zobrazNastaveni();
  void nastavObdobi();
  bool m_osetreni;
};

/// The generation window of the diagnosis and the code statistics: the groups with their counts, and the
/// detail of a group (its diagnoses or codes) filled when the report engine reaches the group's row.
class TOknoStatistikySkupin : public TOknoGenerovani {
  Q_OBJECT
public:
  struct TPopis {
    hx::sestavy::TStatistika druh;
    const char *pocitadlo;    ///< the groups' count column
    const char *textSkupin;   ///< the step's text when grouped
    const char *textCelku;    ///< and for the whole facility
    const char *datasetSkupin;
    const char *datasetDetailu;
    const char *sestava;
  };
  TOknoStatistikySkupin(const QString &nazev, const QString &titulek, const TPopis &popis,
                        hx::tisk::TPametovyDataset &detail, QWidget *parent);
  ~TOknoStatistikySkupin() override;

  /// Runs the generation of the conditions modally; returns when the window has closed.
  void VytvorSestavu(const THX_F_REP72_Nastaveni &nastaveni);

  THX_F_REP72_Nastaveni Nastaveni;
  hx::tisk::TPametovyDataset MD_Skupiny;
  QList<hx::sestavy::TSkupinaStatistiky> Skupiny;

protected:
  void kroky() override;
  /// Refills the detail for the group row the report engine reached.
  void presunSkupiny(int radek);
  /// The groups of the conditions, in code order.
  virtual QList<hx::sestavy::TSkupinaStatistiky> nactiSkupiny();
  virtual qint32 spocitej(const hx::sestavy::TSkupinaStatistiky &s) = 0;
  virtual void naplnDetail(const hx::sestavy::TSkupinaStatistiky &s) = 0;

private:
  TPopis m_popis;
  hx::tisk::TPametovyDataset &m_detail;
  bool m_pripravaSestavy = false;
  bool m_konecSestavy = false;
};
