// The desk's insurer documents page: the patient's document chains beside the hosted editor, the new-document
// button of the enabled kinds, invalidation and re-billing of billed documents.
#pragma once

#include "billing/documents/HX_U_DOKPOJ01.h"

#include "desk/strany.h"

#include "core/data/odpoved_predem.h"
#include "core/data/records_practice.h"
#include "ui/filtry/HX_F_DESK14_Filtr.h"

#include <QtCore/QAbstractTableModel>

class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;

namespace hx::doklady {

/// The patient's document rows in list order (year, month, chain, number) with their main diagnosis; with
/// `podminky` (conditions of the user's data rights, joined by "and") the rows they allow.
/// With `predem`, its answer when it sent the same statement ahead.
QList<TRec_PojDoklady> NactiDokladyPacienta(const QSqlDatabase &db, qint32 pacId, const QStringList &podminky = {},
                                            const QVariantList &hodnoty = {}, hx::data::OdpovedPredem *predem = nullptr);
/// The statement and values of `NactiDokladyPacienta`.
QString SqlDokladuPacienta(const QStringList &podminky);

/// The list's statement up to its conditions: the documents with their main diagnosis.
const char *sqlPrehleduDokladu();

/// Why an invalidation is refused.
enum class ChybaZneplatneni { Zadna, Nevyuctovan, Neplatny, Nenalezen };
/// Marks the whole chain of the document invalid when it is billed and still valid.
ChybaZneplatneni ZneplatniDoklad(const QSqlDatabase &db, const TRec_PojDoklady &doklad);

/// The list's model: one row per document.
class TModelDokladu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  /// The column of the invalid flag, given as the cell's check state.
  static constexpr int SloupecNeplatny = 0;
  void nastav(const QList<TRec_PojDoklady> &radky);
  const QList<TRec_PojDoklady> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// Whether the column is shown before the user changes the list's look.
  static bool vychoziViditelnost(int sloupec);

private:
  QList<TRec_PojDoklady> m_radky;
};

} // namespace hx::doklady

class THX_F_DESK14 : public TStranaDesky, public hx::desk::IStranaDokladu, public hx::desk::IPredcteniStrany {
  Q_OBJECT
public:
  explicit THX_F_DESK14(QWidget *parent = nullptr);
  ~THX_F_DESK14() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override;
  QMenu *MenuStrany() const override { return PABar_Pojistovna; }
  hx::desk::IEditorDokladu *EditorDokladu() override { return HX_FR_DOKPOJ01; }
  /// The lines history, the heaviest read of the page, goes to the server as the desk opens the patient.
  void PredctiPacienta(qint32 pacId) override;

  /// Rebuilds the list and stands on the document (or on the last main document).
  void ZobrazDoklady(const TRec_PojDoklady &doklad);
  /// Builds the new-document button from the kinds enabled at the workplace.
  void NastavNovyDoklad(const QStringList &druhy);
  void NovyDoklad(const QString &typdok);
  /// A new document of the current main document's kind whose header is copied from it.
  void NovyDokladKopie();
  void PreuctovaniDokladu();
  /// The printed copy of the current chain's main document.
  void OpisDokladu();
  /// Column order and widths of the list.
  void NastaveniPrehledu();
  /// The list filter through its dialog; the list is rebuilt when it is confirmed.
  void NastaveniVyberu();
  void ZneplatneniDokladu();
  /// The current chain to the chosen patient, or workplace, after the user's confirmation.
  void PresunDokladPac(const TRec_Kartoteka &cil);
  void PresunDokladPrac(const TRec_CisPrac &prac);
  void AktualizacePojisteniDokladu();

  THX_F_DOKPOJ01 *HX_FR_DOKPOJ01 = nullptr;
  TRec_PojDoklady Akt_Rec_PojDokladyVyk{};
  QLabel *L_PrehledDokladu = nullptr;
  TVkDBGrid *G_Doklady = nullptr;
  QToolButton *TB_NovyDoklad = nullptr;
  QMenu *PM_NoveDokladyPoj = nullptr;
  QMenu *PABar_Pojistovna = nullptr;
  QAction *Act_Pojistovna_NovyDok = nullptr;
  QAction *Act_Pojistovna_ZneplatneniDok = nullptr;
  QAction *Act_Pojistovna_ZrusDok = nullptr;
  QAction *Act_Pojistovna_NovyDokKopie = nullptr;
  QAction *Act_Pojistovna_OpisDokladu = nullptr;
  QAction *Act_Pojistovna_Nastaveni = nullptr;
  QAction *Act_Pojistovna_Filtr = nullptr;
  QAction *Act_Pojistovna_PreuctovaniDok = nullptr;
  QAction *Act_Pojistovna_PresunDok_Pac = nullptr;
  QAction *Act_Pojistovna_PresunDok_Prac = nullptr;
  QAction *Act_Pojistovna_AktualizacePoj = nullptr;
  QHash<QString, QAction *> Act_Pojistovna_NovyDokTypu; ///< "01" -> `Act_Pojistovna_NovyDok01` ...
  /// Every action of the page, suspended while the page is not the desk's working page.
  hx::doklady::TSeznamAkci ACL_Pojistovna;
  QWidget *P_Left = nullptr;
  QMenu *PM_Doklady = nullptr; ///< the list's popup menu
  THX_F_DESK14_Filtr HX_F_DESK14_Filtr;

private:
  /// The list's current row into the editor; with `RefreshDoklad` read again even when its chain is shown.
  void ZobrazAktDoklad(bool RefreshDoklad);
  void UmozniZakazFunkce();
  void NastavAktRezim();
  /// The list's conditions and their values: the user's filter, then his data rights.
  void podminkyPrehledu(QStringList &podminky, QVariantList &hodnoty);
  TRec_PojDoklady aktualniRadek() const;
  /// The row after the current one, else the one before it: where the list stands after a move.
  TRec_PojDoklady sousedniRadek() const;
  /// The chain's main document of the list's current row as stored now; empty when it is gone.
  TRec_PojDoklady hlavniDokladRadku();
  /// Sends ahead the reads of showing the row: its chain's main document, and the editor's.
  void predctiAktDoklad(const TRec_PojDoklady &r);
  /// The documents list on the left of the page.
  void vytvorPrehled(QSplitter *splitter);
  /// The editor on the right with its host callbacks; its panel.
  QWidget *vytvorEditor(QSplitter *splitter, QWidget *Form);
  /// The page's actions, in its list, suspended until the page is shown.
  void vytvorAkce();
  /// The toolbar, the list's popup menu and the page menu with the editor's items copied in.
  void vytvorNabidky(QToolBar *lista);
  /// The editor's menu items copied under the page menu's items of that caption.
  void KopirujNabidkuEditoru(const QString &titulek, const QMenu *nabidka);
  /// Whether a patient is open, into the editor; the patient himself goes to it when the page is handed him.
  void predejPacienta();
  void PacientPredan() override;
  /// The patient (none for id 0) into the editor and its side frames.
  void prevezmiPacienta(const TRec_Kartoteka &pacient);
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk14")};
  /// The list sent ahead as the desk opens the patient.
  hx::data::OdpovedPredem m_predem;
  hx::data::OdpovedPredem m_hlavniPredem;
  hx::doklady::TModelDokladu *m_model = nullptr;
  bool NacitaniPrehleduDokladu = false;
  bool m_rozlozeniGridu = false; ///< the user's stored column layout was applied
};
