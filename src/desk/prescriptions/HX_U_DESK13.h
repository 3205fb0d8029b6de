// The desk's prescriptions page: the patient's prescriptions at the workplace beside a form laid out like the paper
// prescription, writing, copying, correcting, saving, printing and cancelling them.
#pragma once

#include "desk/prescriptions/recepty.h"
#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/filtry/HX_F_DESK13_Filtr.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class QSpinBox;
class TVkComboEdit;
class TVkDateEdit;
class TVkDBGrid;

namespace hx::erp::lekar {
struct NacteniPredpisuOdpoved;
}

namespace hx::recepty {

class TeRp_Lekar;

/// The list's model: one row per prescription.
class TModelReceptu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  static constexpr int SloupecNeplatny = 0, SloupecERp = 1;
  void nastav(const QList<TRadekReceptu> &radky);
  const QList<TRadekReceptu> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRadekReceptu> m_radky;
};

/// The controls of one drug group ("Lék 1", "Lék 2").
struct TOvladaniLeku {
  QWidget *P_Lek = nullptr; ///< the group's panel, coloured by the positive list
  QComboBox *CB_TypKod = nullptr;
  QLineEdit *E_TypCis = nullptr;
  QLabel *L_Kod = nullptr, *L_Poc = nullptr;
  TVkComboEdit *E_Kod = nullptr;
  QToolButton *SB_Kod = nullptr;
  QSpinBox *E_Poc = nullptr;
  QComboBox *CB_Uhrada = nullptr;
  TVkComboEdit *E_Dia = nullptr;
  QCheckBox *CB_Nezamenovat = nullptr, *CB_ZvysenaUhrada = nullptr;
  QLineEdit *E_Naz = nullptr, *E_Lim = nullptr, *E_Ome = nullptr, *E_Max = nullptr, *E_Dop = nullptr, *E_DS = nullptr;
  QPushButton *B_Mag = nullptr, *BitBtn = nullptr;
  QMenu *PM_Kod = nullptr;
};

} // namespace hx::recepty

class THX_F_DESK13 : public TStranaDesky {
  Q_OBJECT
public:
  enum TAktRezim { RezimProhlizeniReceptu, RezimUpravaReceptu };

  explicit THX_F_DESK13(QWidget *parent = nullptr);
  ~THX_F_DESK13() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override { AktivaceRecepty(); }
  bool Deaktivace() override { return DeaktivaceRecepty(); }
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Recepty; }

  void AktivaceRecepty();
  bool DeaktivaceRecepty();
  /// (Re)loads the list and stands on the prescription (the last one for a zero id).
  void ZobrazRecepty(const TRec_Recepty &rec);

  void NovyRecept();
  void NovyReceptKopie();
  void OpravaReceptu();
  /// Asks and leaves the edit without saving; false when the user keeps editing.
  bool ZpetRecept();
  bool UlozeniReceptu();
  void ZruseniReceptu();
  void NastaveniVyberu();
  void NastaveniPrehledu();
  void MinLeky(int slot);
  void Magistraliter(int slot);
  /// Picks the code of the line from a codebook ("SUKL", "VZP"); true when a code was picked.
  bool VyberKodLeku(int slot, const QString &typCisLec);
  void NastavVychoziTypCisLec(const QString &typCisLec);

  /// The form read back into a header and two lines.
  void NactiRecept(TRec_Recepty &rec, hx::recepty::TLekyReceptu &leky);
  void ZobrazUdajeReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo, const hx::recepty::TLekyReceptu &leky);
  void VycistiRecept();

  TAktRezim AktRezim = RezimProhlizeniReceptu;
  TTypOperace TypOperace = OperaceNovy;
  TRec_Recepty Akt_Rec_Recepty{};
  TRec_ReceptyCisla Akt_Rec_ReceptyCisla{};
  hx::recepty::TLekyReceptu Tab_Rec_ReceptyLeky{};
  QString Vychozi_TypCisLec = QStringLiteral("SUKL");
  bool ZmenaUhrada1 = false, ZmenaUhrada2 = false;
  THX_F_DESK13_Filtr HX_F_DESK13_Filtr;
  THX_F_Ciselnik CisTypKod;

  // The list.
  QLabel *L_PrehledReceptu = nullptr;
  TVkDBGrid *G_Recepty = nullptr;
  QWidget *P_Prehled = nullptr;
  QSplitter *Splitter_Recepty = nullptr;
  QScrollArea *SB_Recept = nullptr;
  // The header.
  QLineEdit *E_KodPoj = nullptr, *E_CisPojist = nullptr;
  TVkDateEdit *E_DatRecept = nullptr;
  TVkComboEdit *E_ICP = nullptr, *E_Stred = nullptr;
  QLabel *L_IdReceptu = nullptr, *L_eRpId = nullptr;
  // The lines.
  std::array<hx::recepty::TOvladaniLeku, 2> Leky{};
  // The bottom strip.
  QSpinBox *E_PocetVydani = nullptr, *E_PlatiDnu = nullptr;
  QCheckBox *CB_Pohotovost = nullptr, *CB_NeodkladnaPece = nullptr;
  QComboBox *CB_ErpPruvodka = nullptr;
  QLabel *L_ErpPruvodka_MobTelefon = nullptr, *L_ErpPruvodka_Email = nullptr;
  QLineEdit *E_ErpPruvodka_MobTelefon = nullptr, *E_ErpPruvodka_Email = nullptr;

  QMenu *PABar_Recepty = nullptr;
  QMenu *PM_Recepty = nullptr;
  QAction *Act_Recepty_Oprava = nullptr, *Act_Recepty_Novy = nullptr, *Act_Recepty_NovyKopie = nullptr,
          *Act_Recepty_Zrus = nullptr, *Act_Recepty_Ulozeni = nullptr, *Act_Recepty_Zpet = nullptr,
          *Act_Recepty_Tisk = nullptr, *Act_Recepty_TiskHlavicky = nullptr, *Act_Recepty_NastaveniTiskuReceptu = nullptr,
          *Act_Recepty_eRecept_ZalozPredpis = nullptr, *Act_Recepty_eRecept_StavPredpisu = nullptr,
          *Act_Recepty_eRecept_AppPing = nullptr, *Act_Recepty_eRecept_AppPingZEP = nullptr,
          *Act_Recepty_eRecept_Parametry = nullptr, *Act_Recepty_LogErp = nullptr, *Act_Recepty_LekovyZaznam = nullptr,
          *Act_Recepty_MinLeky1 = nullptr, *Act_Recepty_MinLeky2 = nullptr, *Act_Recepty_Mag1 = nullptr,
          *Act_Recepty_Mag2 = nullptr, *Act_Recepty_VyberKod1SUKL = nullptr, *Act_Recepty_VyberKod2SUKL = nullptr,
          *Act_Recepty_VyberKod1VZP = nullptr, *Act_Recepty_VyberKod2VZP = nullptr,
          *Act_Recepty_VychoziVyberSUKL = nullptr, *Act_Recepty_VychoziVyberVZP = nullptr,
          *Act_Recepty_Nastaveni = nullptr, *Act_Recepty_Filtr = nullptr, *Act_Recepty_PresunRec_Pac = nullptr,
          *Act_Recepty_PresunRec_Prac = nullptr;
  /// The page's actions; while the page is not the desk's working page none of them answers.
  QList<QAction *> ACL_Recepty;

  /// Prints the current prescription (saved first while editing); a failure is told.
  void TiskReceptu();
  /// Prints a blank prescription with the open patient's header.
  void TiskHlavickyReceptu();
  void NastaveniTiskuReceptu();

  /// Saves while editing, submits to the repository, then says where the guide sheet goes or prints it.
  void OdeslaniEReceptu();
  /// Submits the current prescription and stores what the repository returned; the guide sheet's channel and
  /// address the repository sends it to (none: it is printed).
  bool ZalozeniEReceptu(QString &kanal, QString &adresa);
  bool NacteniEReceptu(const TRec_Recepty &rec, hx::erp::lekar::NacteniPredpisuOdpoved &odpoved);
  /// "Stav eReceptu": the prescription's state at the repository.
  void StavEReceptu();
  void TestSpojeniCUER(bool sPodpisem);
  /// The e-prescription client of the page, living as long as the page.
  std::unique_ptr<hx::recepty::TeRp_Lekar> eRp_Lekar;

  /// The page's connections: the list, the edit (with its lock) and printing.
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk13")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk13_update")};
  THX_Spojeni ADO_Spojeni_eRecept{QStringLiteral("desk13_erecept")};

private:
  void NastavAkce();
  void NastavPrvky();
  void NastavTypLeku(int slot);
  void NastavPruvodku();
  void ZobrazLek(const TRec_ReceptyLeky &lek, int slot);
  TRec_ReceptyLeky NactiLek(int slot) const;
  void PrepocitejLek(int slot);
  void ZmenaKodu(int slot);
  void ZmenaData();
  void NastavBarvuLeku(int slot, qint32 stav);
  void KontrolaPozitivnihoListuLeku(int slot);
  void KontrolaPozitivnihoListuKopie();
  void VstupDoICP();
  void NastavStrediskoLekare(bool vzdy);
  void ZobrazAktRadek();
  void ZacniEditaci(TTypOperace operace);
  void UkonciEditaci();
  void NastavFokusNovy();
  /// The defaults of a new prescription's header at the day: insurance, doctor and cost centre, guide sheet.
  void VychoziHlavicka(TRec_Recepty &rec, TDateTime den, bool mobilBezMezer);
  void ZobrazChybu(const QString &titulek, const QString &text);
  /// The repository's address (tested unless the practice says not to); false when none answers (told).
  bool UrlERecept(QString &url);
  /// An electronic prescription may be cancelled: its state at the repository is "Předepsaný" or cannot be read.
  bool LzeZrusitEReceptem(const TRec_Recepty &rec);
  bool ZrusEReceptVUlozisti(const TRec_Recepty &rec, TDateTime casZruseni);
  hx::recepty::TRadekReceptu aktualniRadek() const;
  QWidget *vytvorLek(int slot);
  QWidget *vytvorHlavicku();
  QWidget *vytvorDolniPas();
  hx::recepty::TModelReceptu *m_model = nullptr;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  bool PlneniPoli = false;
  bool PlneniPoli_Lek = false;
  bool datoveZmeny = false;
  bool m_aktivni = false;
  bool m_rozlozeniGridu = false;
};
