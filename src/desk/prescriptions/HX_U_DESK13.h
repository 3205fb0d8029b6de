// The desk's prescriptions page: the patient's prescriptions at the workplace beside a form laid out like the paper
// prescription, writing, copying, correcting, saving, printing and cancelling them. The form's controls, the actions
// and the e-prescription traffic are units of their own the page is made of.
#pragma once

#include "desk/prescriptions/akce_receptu.h"
#include "desk/prescriptions/formular_receptu.h"
#include "desk/prescriptions/odeslani_erp.h"
#include "desk/prescriptions/recepty.h"
#include "desk/strany.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/filtry/HX_F_DESK13_Filtr.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolBar;
class TVkDBGrid;

namespace hx::recepty {
class TModelReceptu;
}

class THX_F_DESK13 : public TStranaDesky, public hx::recepty::TFormularReceptu,
                     public hx::recepty::TAkceReceptu {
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

  /// Prints the current prescription (saved first while editing); a failure is told.
  void TiskReceptu();
  /// Prints a blank prescription with the open patient's header.
  void TiskHlavickyReceptu();
  void NastaveniTiskuReceptu();

  /// Saves while editing, submits to the repository, then says where the guide sheet goes or prints it.
  void OdeslaniEReceptu();
  /// The page's e-prescription work, over its own client and connection.
  hx::recepty::TOdeslaniERp eRecept{this};

  /// The page's connections: the list, the edit (with its lock) and printing.
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk13")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("desk13_update")};

private:
  void NastavAkce();
  void NastavPrvky();
  void NastavTypLeku(int slot);
  void ZobrazLek(const TRec_ReceptyLeky &lek, int slot);
  TRec_ReceptyLeky NactiLek(int slot) const;
  void PrepocitejLek(int slot);
  void ZmenaKodu(int slot);
  void ZmenaData();
  void NastavBarvuLeku(int slot, qint32 stav);
  void KontrolaPozitivnihoListuLeku(int slot);
  void KontrolaPozitivnihoListuKopie();
  void NastavStrediskoLekare(bool vzdy);
  void ZobrazAktRadek();
  void ZacniEditaci(TTypOperace operace);
  void UkonciEditaci();
  void NastavFokusNovy();
  void ZobrazChybu(const QString &titulek, const QString &text);
  hx::recepty::TRadekReceptu aktualniRadek() const;
  std::pair<QToolBar *, QToolBar *> vytvorRozlozeni();
  void propojAkce();
  void propojPole();
  QWidget *vytvorLek(int slot);
  QWidget *vytvorHlavicku();
  QWidget *vytvorDolniPas();
  hx::recepty::TModelReceptu *m_model = nullptr;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  bool datoveZmeny = false;
  bool m_aktivni = false;
  bool m_rozlozeniGridu = false;
};
