// The desk's page protocol: the page base class with the desk's callbacks and the patient it is handed, the table
// of the thirteen pages,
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
/// through the callbacks and the desk's interface. The page keeps the patient the desk hands it at each change
/// and works with its own copy. Each page decides its vetoes by its own mode.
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

  /// The patient and his card at the desk's change of them (empty records after the close). On the desk it comes
  /// with `PacientZmenen`; a side window or a test hands it itself.
  void PrevezmiPacienta(const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &karta);

  /// The control that had the focus when the page was last deactivated.
  QPointer<QWidget> AktivniPrvek;

protected:
  /// The form given to `FrameCreate`: the desk.
  QPointer<QWidget> ParentForm;
  /// The interface of the desk the page was created on; null on any other form.
  hx::desk::TRozhraniDesky *Deska() const;

  // The wrappers through which a page calls its host: an unset callback, or one that throws, gives the
  // protocol's defaults (no patient, nothing done).
  bool PacientOtevren() const;
  /// The patient and his card the page was handed last; empty records before the first.
  TRec_Kartoteka Pacient() const { return m_pacient; }
  TRec_KartotekaEvidence KartaPacienta() const { return m_karta; }
  /// The patient's row read anew by the desk, which hands a changed one to every page first; a failed read, or
  /// a host other than the desk, leaves the copy.
  TRec_Kartoteka ObnovenyPacient();
  /// Called after each handing of the patient: a page that passes him on to its frames or editors does it here.
  virtual void PacientPredan() {}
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

private:
  QString m_titulek;
  bool m_zobrazena = false;
  TRec_Kartoteka m_pacient;
  TRec_KartotekaEvidence m_karta;
  QMetaObject::Connection m_zmenaPacienta;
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
