// The desk's page protocol: the page base class with the desk's callbacks, the table of the thirteen pages,
// the factories through which the modules of the pages hand them to the desk, and the page shown in place of
// one whose module is not built.
#pragma once

#include "core/data/HX_U_FCE_CallBack.h"
#include "core/data/records_patients.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QSplitter;
class QStandardItemModel;

namespace hx::desk {
class TRozhraniDesky;
}

/// A record page of the desk. The desk creates it with itself as owner, calls `FrameCreate`, hands it the
/// callbacks and then calls its operations at the protocol's fixed points; the page knows the desk only
/// through the callbacks. Each page decides its vetoes by its own mode.
class TStranaDesky : public QWidget {
  Q_OBJECT
public:
  explicit TStranaDesky(QWidget *parent = nullptr);
  ~TStranaDesky() override;

  /// The page's key: its tab caption.
  QString Titulek() const { return m_titulek; }
  void NastavTitulek(const QString &titulek) { m_titulek = titulek; }

  /// Initialise the page for its hosting form (the desk); the callbacks are all cleared.
  virtual void FrameCreate(QWidget *Form);
  /// Release what `FrameCreate` took; called by the desk right before it frees the page.
  virtual void FrameDestroy();

  void SetFunction_ParentObject_GetPacientOtevren(TParentObject_GetPacientOtevren procProm);
  void SetFunction_ParentObject_GetAkt_Rec_Kartoteka(TParentObject_GetAkt_Rec_Kartoteka procProm);
  /// Only the prescriptions page takes it; other pages ignore it.
  void SetFunction_ParentObject_GetAkt_Rec_Kartoteka_Refresh(TParentObject_GetAkt_Rec_Kartoteka_Refresh procProm);
  void SetFunction_ParentObject_GetAkt_Rec_KartotekaEvidence(TParentObject_GetAkt_Rec_KartotekaEvidence procProm);
  void SetFunction_ParentObject_DeaktivaceAktualniStrany(TParentObject_DeaktivaceAktualniStrany procProm);
  void SetProcedure_ParentObject_SkrytiAktualniStrany(TParentObject_SkrytiAktualniStrany procProm);
  void SetProcedure_ParentObject_ZobrazeniStrany(TParentObject_ZobrazeniStrany procProm);
  void SetProcedure_ParentObject_AktivaceStrany(TParentObject_AktivaceStrany procProm);

  /// The page becomes the working page (its activation operation, `AktivaceNalezy` and the others).
  virtual void Aktivace() = 0;
  /// The page stops being the working page; true when the desk may leave it.
  virtual bool Deaktivace() = 0;
  /// The desk wants to close the patient or change the workplace: true agrees, false vetoes. A page with
  /// unsaved work brings itself to the front (`PrenesDopredu`) and asks the user first.
  virtual bool UzavreniPacienta() = 0;
  /// Re-read and show the page's data for the patient the desk holds now, or an empty view.
  virtual void AktualizaceKarty() = 0;
  /// The workplace changed (the statistics and daily-notes pages re-read what depends on it).
  virtual void ZmenaPracoviste() {}
  /// The page's menu (`PABar_Nalezy` and the others) that the desk merges into its own; null for none.
  virtual QMenu *MenuStrany() const { return nullptr; }
  /// False for the stand-in of a page whose module is not built: its tab stays visible and disabled.
  virtual bool JeDostupna() const { return true; }

  /// The control that had the focus when the page was last deactivated.
  QPointer<QWidget> AktivniPrvek;

protected:
  /// The form given to `FrameCreate`: the desk.
  QPointer<QWidget> ParentForm;
  /// The interface of the desk the page was created on; null on any other form.
  hx::desk::TRozhraniDesky *Deska() const;

  // The wrappers through which a page calls its host: an unset callback, or one that throws, gives the
  // protocol's defaults (no patient, empty records, nothing done).
  bool PacientOtevren() const;
  TRec_Kartoteka Akt_Rec_Kartoteka() const;
  TRec_Kartoteka Akt_Rec_Kartoteka_Refresh() const;
  TRec_KartotekaEvidence Akt_Rec_KartotekaEvidence() const;
  /// Brings this page to the front when its frame is hidden: the shown page is deactivated and hidden, this one
  /// shown and activated.
  void PrenesDopredu() const;
  /// Remembers the focused control of the hosting form as `AktivniPrvek`.
  void ZapamatujAktivniPrvek();
  /// Gives the focus back to `AktivniPrvek` when it can take it.
  void ObnovAktivniPrvek();
  /// The page has been on the screen, so the sizes of its panels are the user's: a page never shown in a
  /// session has only the sizes of a widget never laid out, which it must not store over the user's.
  bool BylaZobrazena() const { return m_zobrazena; }
  bool event(QEvent *event) override;

  hx::data::StranaDesky ParentObject;
  TParentObject_GetAkt_Rec_Kartoteka ParentObject_GetAkt_Rec_Kartoteka;
  TParentObject_GetAkt_Rec_Kartoteka_Refresh ParentObject_GetAkt_Rec_Kartoteka_Refresh;
  TParentObject_GetAkt_Rec_KartotekaEvidence ParentObject_GetAkt_Rec_KartotekaEvidence;

private:
  QString m_titulek;
  bool m_zobrazena = false;
};

namespace hx::desk {

/// One page of the desk in tab order: its fixed Tag, its caption (the page's key everywhere in the protocol),
/// its class, the desk field that holds it and the caption of its item in the desk's menu (empty for the pages
/// without one).
struct PopisStrany {
  qint32 Tag;
  QString Titulek;
  QString Trida;
  QString Pole;
  QString PolozkaMenu;
};

/// The thirteen pages in tab order.
const QList<PopisStrany> &popisyStran();
/// The page classes in the order the desk creates them (not tab order).
const QStringList &poradiVytvareniStran();
/// The page of that caption (compared exactly); null when no page has it.
const PopisStrany *najdiStranu(const QString &titulek);

/// Creates a page of one class with the desk as owner.
using TovarnaStrany = std::function<TStranaDesky *(QWidget *vlastnik)>;
/// The factories of the built pages by class ("THX_F_DESK10"); each page's module enters its own at start. A
/// class without one gets the stand-in.
QHash<QString, TovarnaStrany> &tovarnyStran();

/// The stand-in of a page whose module is not built yet: it shows that the page is not available, never refuses
/// and holds nothing.
class TStranaNedostupna : public TStranaDesky {
  Q_OBJECT
public:
  explicit TStranaNedostupna(QWidget *parent = nullptr);
  void Aktivace() override {}
  bool Deaktivace() override { return true; }
  bool UzavreniPacienta() override { return true; }
  void AktualizaceKarty() override {}
  bool JeDostupna() const override { return false; }
};

/// The page's actions the main toolbar's buttons are lent to while the desk is an MDI child; null leaves a button.
struct TPujcenaTlacitka {
  QAction *zmena = nullptr, *nova = nullptr, *zruseni = nullptr, *prehled = nullptr, *filtr = nullptr;
};
/// Lends the buttons on the page's activation and takes them back on its deactivation; a desk of its own, outside
/// the main window, has no toolbar to borrow and nothing happens.
void PujcTlacitka(const QWidget *deska, const TPujcenaTlacitka &t);
void VratTlacitka(const QWidget *deska, const TPujcenaTlacitka &t);

/// The page's menu that the desk merges into its own: the groups of actions in order, a separator between two.
QMenu *NabidkaStrany(QWidget *strana, const QString &titulek, const QString &nazev,
                     const QList<QList<QAction *>> &skupiny);
/// The model of a page's overview: its column captions, each column bound to the record's field at its place.
QStandardItemModel *ModelPrehledu(QObject *vlastnik, const QStringList &popisky, const QList<const char *> &pole);
/// A size of a page's panel the page stored under its name (`Prehled_Width`, `Prehled_Height`), at least
/// `minimum`; 0 when none is stored.
int NactiVelikostPanelu(const QString &stranka, const QString &parametr, int minimum);
/// The width of a short box of digits (a time, a BMI, a period): its frame and margins, the digits and one more
/// place for the caret, so that what it holds is read whole.
int SirkaPoleCislic(const QLineEdit *pole, int cislic);
/// Gives the splitter's first pane the width and the other the rest, once the splitter has sizes of its own.
void RozdelSirku(QSplitter *delic, int sirka);

} // namespace hx::desk
