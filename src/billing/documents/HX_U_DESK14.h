// The desk's insurer documents page: the patient's document chains beside the hosted editor, the new-document
// button of the enabled kinds, invalidation and re-billing of billed documents.
#pragma once

#include "billing/documents/HX_U_DOKPOJ01.h"

#include "desk/strany.h"

#include "core/data/records_practice.h"

#include <QtCore/QAbstractTableModel>

class QLabel;
class QMenu;
class QToolButton;

namespace hx::doklady {

/// The patient's document rows in list order (year, month, chain, number) with their main diagnosis; with
/// `podminky` (conditions of the user's data rights, joined by "and") the rows they allow.
QList<TRec_PojDoklady> NactiDokladyPacienta(const QSqlDatabase &db, qint32 pacId, const QStringList &podminky = {});

/// Why an invalidation is refused.
enum class ChybaZneplatneni { Zadna, Nevyuctovan, Neplatny, Nenalezen };
/// Marks the whole chain of the document invalid when it is billed and still valid.
ChybaZneplatneni ZneplatniDoklad(const QSqlDatabase &db, const TRec_PojDoklady &doklad);

/// The list's model: one row per document.
class TModelDokladu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void nastav(const QList<TRec_PojDoklady> &radky);
  const QList<TRec_PojDoklady> &radky() const { return m_radky; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<TRec_PojDoklady> m_radky;
};

} // namespace hx::doklady

class THX_F_DESK14 : public TStranaDesky, public hx::desk::IStranaDokladu {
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

  /// Rebuilds the list and stands on the document (or on the last main document).
  void ZobrazDoklady(const TRec_PojDoklady &doklad);
  /// Builds the new-document button from the kinds enabled at the workplace.
  void NastavNovyDoklad(const QStringList &druhy);
  void NovyDoklad(const QString &typdok);
  void PreuctovaniDokladu();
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
  QAction *Act_Pojistovna_PreuctovaniDok = nullptr;
  QAction *Act_Pojistovna_PresunDok_Pac = nullptr;
  QAction *Act_Pojistovna_PresunDok_Prac = nullptr;
  QAction *Act_Pojistovna_AktualizacePoj = nullptr;
  QHash<QString, QAction *> Act_Pojistovna_NovyDokTypu; ///< "01" -> `Act_Pojistovna_NovyDok01` ...

private:
  void ZobrazAktDoklad();
  void UmozniZakazFunkce();
  void NastavAktRezim();
  TRec_PojDoklady aktualniRadek() const;
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk14")};
  hx::doklady::TModelDokladu *m_model = nullptr;
  bool NacitaniPrehleduDokladu = false;
};
