// The base of the desk's record pages: the page protocol they share, the edit's connection and row lock, the
// save and the signing of a stored record, the kept layouts, the lent toolbar buttons and the text templates.
#pragma once

#include "core/data/HX_U_DM.h"
#include "desk/records/ovladani_zaznamu.h"
#include "desk/records/zaznamy.h"
#include "desk/strany.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

class QAction;
class QSplitter;
class THX_F_RichView;
class TVkDBGrid;

/// The texts and names by which the shared flows speak of the page's record.
struct TPopisStranyZaznamu {
  QString spojeni;             ///< the connections' purpose ("dekursy"); the edit's adds "_zmeny", the reads' "_nacteni"
  QString druhVzoru;           ///< the kind of the page's default template ("dekurs")
  QString nazevVychozihoVzoru; ///< the default template's name when the page has no field for it
  QString zpetTitulek, zpetOtazka;
  QString ulozeniTitulek, ulozeniChyba, ulozeniNeulozeno;
  QString podpisTitulek, podpisOtazka, podpisVyberu;
  QString podpisStaryFormat, podpisZnovu, podpisChyba, podpisNepodepsano;
};

/// A record page of the desk. The page builds its controls and actions, hands the shared ones over with
/// `nastavAkceStrany` and `vytvorAkceVzoru`, and keeps only what its record does differently.
class TStranaZaznamu : public TStranaDesky {
  Q_OBJECT
public:
  ~TStranaZaznamu() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;

  /// A record is being written or corrected.
  bool JeRozepsano() const { return m_uprava; }

  /// The text templates and phrases of the text-template window.
  void NactiVzor();
  void NactiFrazi();
  void UlozVzor();
  void UlozFrazi();
  void UlozVychoziVzor();
  /// The template actions by the mode, the editor's text and its selection.
  virtual void NastavAkceVzory();
  /// "Nastavení přehledu": the columns' order and widths.
  void NastaveniPrehledu();

  THX_F_RichView *HX_FR_RichView = nullptr;
  /// The list beside the record, whose width is kept; null on a page without one.
  QSplitter *S_Prehled = nullptr;

protected:
  TStranaZaznamu(QWidget *parent, TPopisStranyZaznamu popis);

  /// The page's actions by when they serve: outside an edit (the overview's), for a new record, on a listed
  /// record of an open patient, and in an edit.
  struct TStavyAkci {
    QList<QAction *> mimoUpravu, nove, naZaznamu, vUprave;
  };
  /// The page's actions the shared code serves: the toolbar buttons lent, the save, back and print group of the
  /// editors' pop-up menu, the list the layout and the focus belong to, and the actions' states.
  void nastavAkceStrany(const hx::desk::zaznamy::TPujcenaTlacitka &pujcena, QList<QAction *> ulozeniATisk,
                        TVkDBGrid *prehled, TStavyAkci stavy);
  /// The five template and phrase actions "Act_<predpona>_…", connected to the shared operations.
  void vytvorAkceVzoru(const QString &predpona, QAction *&nacistFrazi, QAction *&ulozitFrazi, QAction *&nacistVzor,
                       QAction *&ulozitVzor, QAction *&ulozitVychozi);

  /// The actions' states by the patient, the mode and whether a record is listed, then the templates'.
  virtual void NastavAkce();
  virtual void NastavRezimPrvku() = 0;
  /// A record stands in the list.
  virtual bool maZaznam() const = 0;
  /// Re-reads the list and stands on the record of that id (the last one when it is not there).
  virtual void zobrazSeznam(qint32 idNaKterem) = 0;
  /// The id of the record shown.
  virtual qint32 idZaznamu() const = 0;
  /// Empties the editor after the patient was closed.
  virtual void vycisti() = 0;
  /// What the page reads and stores of its own when its frame is made and released.
  virtual void nactiNastaveni() {}
  virtual void ulozNastaveni() {}
  /// On activation: the controls by the mode, and outside an edit the list read again.
  virtual void obnovPoAktivaci();
  /// The editors of the page; the first is the record's own.
  virtual QList<THX_F_RichView *> editory() const { return {HX_FR_RichView}; }
  /// The editor a template or a phrase is stored from.
  virtual THX_F_RichView *editorVzoru() const { return HX_FR_RichView; }
  /// The name a stored template is offered under.
  virtual QString nazevVzoru(bool vychozi) const;
  /// The picked template into the record.
  virtual void vlozVzor(const TRec_Vzory &v);

  QString pracoviste() const;
  /// The edit's connection opened afresh.
  QSqlDatabase otevriSpojeniZmen();
  /// A new record: the edit's transaction opened for it, the mode set.
  void zahajNovy();
  /// A correction: the row locked by `zamkni` on the edit's connection; false, with the box, when it is held.
  bool zamkniKOprave(const std::function<bool(hx::data::ZamekRadku &, const QSqlDatabase &)> &zamkni);
  /// The controls and actions of the edit just begun.
  void zacniUpravu();
  /// The edit ends: the lock and the edit's connection released, the controls back to viewing.
  void ukonciUpravu();
  /// A new record's text: the page's default template (its name into `nazev` when given), else `kostra`.
  void vychoziText(QString &textRTF, QString &text, const QString &kostra, QString *nazev = nullptr) const;
  /// The focus on a new record: its date when the doctor of `icp` on `den` has a contract code and the practice
  /// does not always stop at the code, else the code.
  static void zaostriNovy(const QString &icp, TDateTime den, QWidget *poleData, QWidget *poleICP);
  /// The edit's lock is held and a save can run.
  bool lzeUlozit() const { return m_uprava && HX_F_DM && m_zamek; }
  /// Writes the edited record: the broken rule shown with its field focused, the automatic signature, `zapis`
  /// and the commit. A failed write keeps the edit and its lock, taken again by `znovuZamkni` after the rollback.
  bool zapisUpravu(const hx::desk::zaznamy::TChybaZaznamu &chyba, const QString &textRTF,
                   const std::function<void(const QSqlDatabase &, const QString &podpis)> &zapis,
                   const std::function<void(hx::data::ZamekRadku &, const QSqlDatabase &)> &znovuZamkni);
  /// "Zpět": the edit dropped after the user agreed; false when the user keeps it.
  bool zpetBezUlozeni();

  /// The stored state of a record to be signed.
  struct TPodepisovany {
    QString textRTF, text, sign;
  };
  /// Signs the stored record `id` of `autor`: the row locked by `zamkni`, a plain-text or already signed record
  /// refused or confirmed, the signature stored by `uloz` and committed; the list read again.
  bool podepisUlozeny(qint32 id, const QString &autor,
                      const std::function<bool(hx::data::ZamekRadku &, const QSqlDatabase &, TPodepisovany &)> &zamkni,
                      const std::function<void(const QSqlDatabase &, const QString &podpis)> &uloz);
  /// The row of the record `id` in the list (the last that has it), else the last row; -1 without rows.
  template <class Radky, class Id> static int radekZaznamu(const Radky &radky, qint32 id, Id idRadku) {
    int radek = int(radky.size()) - 1;
    for (int i = 0; id != 0 && i < radky.size(); ++i)
      if (idRadku(radky.at(i)) == id)
        radek = i;
    return radek;
  }
  /// After a change of a stored record: the edit's connection released, the list read again on `id`.
  void poZmene(qint32 id);
  /// The list read again on `id`, with the focus.
  void zobrazAZaostri(qint32 id);

  const TPopisStranyZaznamu &popis() const { return m_popis; }

  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;
  THX_Spojeni ADO_SpojeniNacteni;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  bool m_uprava = false;
  bool m_novy = false;

private:
  TPopisStranyZaznamu m_popis;
  hx::desk::zaznamy::TPujcenaTlacitka m_pujcena;
  QList<QAction *> m_ulozeniATisk;
  TStavyAkci m_stavy;
  TVkDBGrid *m_prehled = nullptr;
  QAction *m_nacistFrazi = nullptr, *m_ulozitFrazi = nullptr, *m_nacistVzor = nullptr, *m_ulozitVzor = nullptr,
          *m_ulozitVychozi = nullptr;
};
