// The invoice editor: a new invoice to an insurer typed by the user or proposed by the billing run, with its
// number from the series, the practice's rounding rule, the dates, and saving with its lines and batch links.
#pragma once

#include "billing/run/fakturace.h"
#include "billing/run/zapis_faktur.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <functional>
#include <memory>

namespace hx::registr {
struct CiselnikyRegistru;
}

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class QWidget;
class TVkComboEdit;
class TVkDateEdit;

/// What the billing run hands to the editor for the invoice file.
struct THX_F_FAK03_Nastaveni {
  bool AutomatickyExportovatFaktury = false;
  QString CilDavekFaktur;
  TTypVystupuSouboru TypVystupuSouboru = VystupSouboruNone;
  qint32 CisloExportu = 0;
  bool AutomatickyCislovat = false;
};

using THX_F_FAK03_UkonceniCallBack = std::function<void(const TRec_Faktury &)>;

class THX_F_FAK03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_FAK03(QWidget *parent = nullptr);
  ~THX_F_FAK03() override;

  /// A new invoice typed by the user; the window stays open, the callback gets the saved invoice.
  void NovaFaktura(const TRec_Faktury &Rec_Faktury, THX_F_FAK03_UkonceniCallBack UkonceniCallBack);
  /// The run's invoice for batches, shown modally; true when it was saved (and its file written when asked).
  bool NovaAutomatickaFakturaDavky(TRec_Faktury &Rec_Faktury, const QList<TRec_PojDavky> &DavkyProFakturu,
                                   const TRec_FakturyPolozky &Kap_Rec_FakturyPolozky,
                                   const THX_F_FAK03_Nastaveni &Nastaveni, QByteArray &FakturyStream);
  /// An invoice for a period, shown modally.
  bool NovaAutomatickaFakturaObdobi(TRec_Faktury &Rec_Faktury, const TRec_FakturyPolozky &Kap_Rec_FakturyPolozky,
                                    const TRec_FakturyPolozky &Obd_Rec_FakturyPolozky,
                                    const THX_F_FAK03_Nastaveni &Nastaveni, QByteArray &FakturyStream);

  void NastavTypFaktury(int typ);
  void PrepocitejCelkem();
  void PrepocitejKUhrade();
  /// Saves the invoice; true when it was stored. A failed file or printout after that is reported apart.
  bool UlozeniFaktury(bool tisk);

  int AktTypFak = 0;
  bool RezimAutomat = false;
  TRec_Faktury Akt_Rec_Faktury;
  QList<TRec_PojDavky> Akt_DavkyProFakturu;

  QToolButton *B_TypFaktury = nullptr;
  QLabel *L_TypFaktury = nullptr;
  QAction *Act_FakturaZaDavky = nullptr;
  QAction *Act_FakturaZaObdobi = nullptr;
  QLineEdit *E_Rok = nullptr;
  QLineEdit *E_Mesic = nullptr;
  QLineEdit *E_CisFak = nullptr;
  TVkComboEdit *E_VydFond = nullptr;
  QLabel *L_VydFond = nullptr;
  TVkComboEdit *E_DruhPece = nullptr;
  QLabel *L_DruhPece = nullptr;
  QComboBox *CB_DruhPojisteni = nullptr;
  QLineEdit *E_PoskytIcz = nullptr, *E_PoskytIc = nullptr, *E_PoskytPobocka = nullptr, *E_PoskytDic = nullptr,
            *E_PoskytDicSkupina = nullptr, *E_PoskytNaz1 = nullptr, *E_PoskytNaz2 = nullptr, *E_PoskytUlice = nullptr,
            *E_PoskytPSC = nullptr, *E_PoskytObec = nullptr, *E_PoskytRejstrik = nullptr, *E_PoskytPoznamka = nullptr,
            *E_PoskytBNazev = nullptr, *E_PoskytBSidlo = nullptr, *E_PoskytBUcet = nullptr, *E_PoskytBKod = nullptr;
  TVkComboEdit *E_PlatceKodPoj = nullptr;
  QLineEdit *E_PlatceIc = nullptr, *E_PlatceDic = nullptr, *E_PlatceDicSkupina = nullptr, *E_PlatceNaz1 = nullptr,
            *E_PlatceNaz2 = nullptr, *E_PlatceUlice = nullptr, *E_PlatcePSC = nullptr, *E_PlatceObec = nullptr;
  TVkDateEdit *E_DatVys = nullptr, *E_DatDan = nullptr, *E_DatSpl = nullptr;
  QWidget *P_Davky = nullptr;
  QTableWidget *G_Davky = nullptr;
  QLineEdit *E_KcDavky = nullptr;
  QWidget *P_Obdobi = nullptr;
  QLineEdit *E_ObdMesic = nullptr, *E_ObdRok = nullptr, *E_ObdKc = nullptr;
  QComboBox *CB_ObdDruhUhrady = nullptr;
  QWidget *P_Kapitace = nullptr;
  QLineEdit *E_KapMesic = nullptr, *E_KapRok = nullptr, *E_KapKc = nullptr;
  QWidget *P_Paticka = nullptr;
  QLineEdit *E_Celkem = nullptr, *E_Srazky = nullptr, *E_KUhrade = nullptr, *E_Poznamka = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_Ulozeni = nullptr;
  QAction *Act_UlozeniTisk = nullptr;

protected:
  bool FormCloseQuery() override;

private:
  /// What the window shows, to tell typed work from the values it was opened with.
  QString otisk() const;
  void vytvorOvladace();
  void poskytovatelZParametru(TRec_Faktury &f) const;
  void platceZCiselniku(TRec_Faktury &f, bool splatnost, int *dnySplatnosti = nullptr) const;
  /// The text fields of the window with the invoice members they show.
  QList<std::pair<QLineEdit *, QString TRec_Faktury::*>> textovaPole() const;
  void naplnOkno(const TRec_Faktury &f);
  TRec_Faktury prectiOkno() const;
  void nactiDavkyFaktury();
  void nastavMesic(const QString &mesic, QLineEdit *zdroj);
  void naplnPlatce();
  void otevriAutomat(TRec_Faktury &f, const THX_F_FAK03_Nastaveni &n);
  /// The window takes the size of the panels shown.
  void prizpusobVelikost();
  bool dokonciAutomat(TRec_Faktury &f, QByteArray &stream);
  QSqlDatabase db() const;

  bool m_plneniPoli = false;
  bool m_davkyNacteny = false;
  qint64 m_navrzeneCislo = 0; ///< the series' proposal the window opened with
  bool m_vysledek = false;
  QString m_otisk; ///< of the window as opened, or as saved
  THX_F_FAK03_UkonceniCallBack m_callback;
  THX_F_FAK03_Nastaveni m_nastaveni;
  QByteArray m_stream;
  bool m_modalni = false;
  std::unique_ptr<hx::registr::CiselnikyRegistru> m_ciselniky;
};

HX_FORMULAR_DEKLARACE(THX_F_FAK03, HX_F_FAK03)
