// The list window the two capitation codebooks share: a registering doctor's groups with the items of the chosen
// group, held in memory and saved as a whole.
#pragma once

#include "codebooks/prices/kapitace.h"
#include "core/data/HX_U_DM.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QUuid>

class QStandardItemModel;
class TVkComboBox;
class TVkDBGrid;

namespace hx::ceny {

/// The texts and names in which the age indexes and the degressive coefficients differ.
struct TTextyKapitace {
  QString nazev;              ///< "HX_F_VEKIND01"
  QString titulek;            ///< "Číselník věkových indexů"
  QString druhPolozek;        ///< "Ind" / "Koef": the item actions are `Act_<druh>Oprava` …
  QString gridPolozek;        ///< "G_Indexy" / "G_Koeficienty"
  QStringList hintySkupin;    ///< edit, new, delete of a group; empty texts for none
  QStringList hintyPolozek;   ///< edit, new, delete of an item
  QString hintUlozit;         ///< the list's "Uložit"; empty for none
  QString dotazZruseniSkupiny; ///< the question's start, before the first day
  QString titulekZruseniSkupiny;
  QString titulekZruseniPolozky;
  QString chybaZapisu;        ///< the first line of the save's error box
  QString uspech;             ///< the save's information box
  QString titulekUspechu;
  QString zmeny;              ///< the first line of the close question
  QString titulekZmen;
  QString obsazeno;           ///< the word for the codebook in the message of the held lock
};

/// The list window: the registering doctors, the chosen one's groups and the chosen group's items. All
/// edits change the table in memory; "Uložit" replaces the stored table by it in one transaction. Editing
/// takes the table's lock, so that a second workstation is told instead of overwriting the first one.
class TSeznamKapitace : public TVkForm {
  Q_OBJECT
public:
  void AutoCreateForm() { ZobrazCiselnik(); }
  /// Reads the table (asking first when edits are unsaved), shows the window and the chosen doctor's groups.
  void ZobrazCiselnik();
  void NactiZDatabaze();
  void NaplnSkupiny(const QString &reg);
  void NaplnPolozky(const QUuid &skupinaId);
  void NastavAkce();
  /// Writes the table; true when it is stored.
  bool UlozDoDatabaze();

  TCiselnikKapitace MD;
  QString AktRegistrator;
  bool skupiny_udrzbaSeznamu = false;
  /// The group and the item under the cursor; null when there is none.
  QUuid AktualniSkupina() const;
  QUuid AktualniPolozka() const;

  TVkComboBox *CB_Registratori = nullptr;
  TVkDBGrid *G_Skupiny = nullptr;
  TVkDBGrid *G_Polozky = nullptr;
  QStandardItemModel *MD_Skupiny = nullptr;
  QStandardItemModel *MD_Polozky = nullptr;
  QAction *Act_SkupOprava = nullptr;
  QAction *Act_SkupNovy = nullptr;
  QAction *Act_SkupZrus = nullptr;
  QAction *Act_PolOprava = nullptr;
  QAction *Act_PolNovy = nullptr;
  QAction *Act_PolZrus = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;

protected:
  TSeznamKapitace(const TPopisKapitace &popis, const TTextyKapitace &texty, QWidget *parent);
  ~TSeznamKapitace() override;

  /// The item grid's columns after the id: field, title, format of the number ("#0", "#0.000", "#0 %").
  struct TSloupec {
    QString pole;
    QString titulek;
    int desetin = 0;
    QString pripona;
  };
  void vytvor(const QList<TSloupec> &sloupce);

  /// Makes the dialog `okno` of this list by `vytvor`, runs `krok` on it and frees it by `uvolni`; false
  /// when it could not be made.
  template <class D, class F> bool spustDialog(D *&okno, void (*vytvor)(), void (*uvolni)(), F krok) {
    vytvor();
    bool ok = false;
    if (okno) {
      okno->Seznam = this;
      ok = krok(*okno);
    }
    uvolni();
    return ok;
  }
  /// The group dialog on the group or, for a new one, on the chosen doctor.
  template <class D> bool spustSkupinu(D *&okno, void (*vytvor)(), void (*uvolni)(), TTypOperace operace, QUuid &skupinaId) {
    return spustDialog(okno, vytvor, uvolni, [&](D &d) {
      return operace == OperaceOprava ? d.OpravaSkupiny(skupinaId) : d.NovaSkupina(AktRegistrator, skupinaId);
    });
  }

  virtual bool otevriSkupinu(TTypOperace operace, QUuid &skupinaId) = 0;
  virtual bool otevriPolozku(TTypOperace operace, const QUuid &skupinaId, QUuid &polozkaId) = 0;
  virtual QString dotazZruseniPolozky(const TRadekKapitace &r) const = 0;
  virtual QList<QVariant> hodnotyPolozky(const TRadekKapitace &r) const = 0;

  bool FormCloseQuery() override;
  void FormClose() override;

private:
  void zmenaRegistratora();
  void poZmene(const QUuid &skupina, const QUuid &polozka, QWidget *grid);
  bool zamkni();
  void SkupOprava();
  void SkupNovy();
  void SkupZrus();
  void PolOprava();
  void PolNovy();
  void PolZrus();
  QList<TSloupec> m_sloupce;
  TTextyKapitace m_texty;
  TZamekKapitace m_zamek;
  THX_Spojeni ADO_Spojeni;
};

} // namespace hx::ceny
