// The insurer document editor's line cycles: procedure lines of 01 ... 80, the drug lines and drug documents, the aids
// of 12 and 14, with their checks, valuation, price decisions, bound lines and limits.
#include "billing/documents/cyklus_radku.h"
#include "billing/documents/ulozeni_radku.h"
#include "billing/documents/oznaceni_radku.h"
#include "billing/documents/pole_dokladu.h"
#include "billing/documents/pomucky_dokladu.h"
#include "billing/documents/zahlavi_dokladu.h"
#include "billing/documents/zruseni_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QItemSelectionModel>

namespace hx::doklady {

namespace {

// Takes the procedure, drug and aid lines of a document through entry, correction, cancelling and
// deletion. The methods share `m_stav`: `rezim` tells which kind of line is being edited,
// `typOperace` whether it is new or corrected, and `radek` which row is corrected, with -1 for
// none. A new line is prefilled into the panel and remembered, so that `radekNezmenen` can tell
// whether the user touched it. A save reads the panel back, checks and prices the line, writes it
// to the memory table, updates the document's period and returns to browsing, from where a user's
// save of a new line starts the next one.
QVariant den(TDateTime d) { return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime()); }

} // namespace

// Builds a writer for the current document with the editor's pricing and fee handling plugged in.
// The callbacks capture `this`, so the writer must not outlive this object; callers here use it as
// a local and drop it.
TZapisRadku TCyklusRadku::zapisovac() {
  TZapisRadku z(m_stav.doklad, m_stav.typ);
  z.db = m_okno.spojeni();
  z.doklLeciv = m_stav.doklLeciv;
  z.OcenVykon = [](const TRec_PojDoklady &h, TRec_PojVykony &v) {
    QString naz;
    OcenVykon(h, v, naz);
    return naz;
  };
  z.OcenLecivo = [](const TRec_PojDoklady &, TRec_PojLeciva &l) {
    QString naz;
    OcenLecivo(l, naz);
    return naz;
  };
  z.UrciDatNar = [this] { return m_okno.UrciDatNar(); };
  z.ZpracujRegulacniVykony = [this](const TRec_PojDoklady &h, const TRec_PojVykony &v) { ZpracujRegulacniVykony(h, v); };
  return z;
}

KontextRadku TCyklusRadku::kontextRadku() {
  KontextRadku k;
  k.doklad = &m_stav.doklad;
  // The birth date is asked for anew at each call, and the context holds pointers into `m_stav`,
  // so it is meant for one check and not for keeping.
  k.datumNarozeni = m_okno.UrciDatNar();
  k.novyDoklad = m_stav.priznaky.novy;
  k.pomOFR = &m_stav.MD_PomOFR;
  k.typOperace = m_stav.typOperace;
  return k;
}

int TCyklusRadku::ZapisVykonu(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony,
                              const QString &nazPolCis, const TRec_CisVykonyVazby &Rec_CisVykonyVazby, qint32 VazebnyKodUroven) {
  // Only a line entered by the user, level 0, may replace the corrected row. Lines bound to it
  // have a higher level and get -1, otherwise they would overwrite the row they belong to.
  const int opravovany = VazebnyKodUroven == 0 && m_stav.typOperace == OperaceOprava ? m_stav.radek : -1;
  TZapisRadku z = zapisovac();
  const int i = z.ZapisVykonu(Rec_PojDoklady, Rec_PojVykony, nazPolCis, Rec_CisVykonyVazby, VazebnyKodUroven, opravovany);
  // The period depends on the lines, so it is set again after each write. The flag is true for a
  // document that is not new.
  NastavObdobiDokladu(m_stav.doklad, !m_stav.priznaky.novy);
  return i;
}

void TCyklusRadku::ZpracujRegulacniVykony(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony) {
  // Fees are recorded only when the parameter asks for it, the editor runs in the patient's card
  // and the window supplies a recorder. The information box at the end needs the recorder's true
  // answer, so a failure passes without a message.
  if (!HX_F_DM || !HX_F_DM->Rec_Param_Ucty.AutomatickyZakladatRegulacniPoplatky || m_stav.funkcnost != FunkcnostKartaPacienta ||
      !m_okno.zaznamPoplatku())
    return;
  TRec_Cenik c{};
  if (!maRegulacniPoplatek(Rec_PojVykony, c))
    return;
  bool zaznamenan = false;
  try {
    zaznamenan = m_okno.zaznamPoplatku()(Rec_PojDoklady, Rec_PojVykony, c);
  } catch (...) {
    // The desk's failure to record a fee never stops the line.
  }
  if (zaznamenan)
    m_okno.zprava({QMessageBox::Information, QStringLiteral("Regulační poplatek"),
                                   QStringLiteral("Příslušný regulační poplatek byl zaznamenán do účtu za ošetření pacienta.")});
}

void TCyklusRadku::opustDoklad() {
  // The header is copied before the document is emptied, because the host still needs it to show
  // its documents.
  const TRec_PojDoklady h = m_stav.doklad.hlavicka;
  m_stav.doklad = {};
  m_okno.SkryjPanelyTypu();
  m_okno.ukonciZmenu();
  m_okno.zobrazDokladyHostitele(h);
  // The standalone window has nothing left to show.
  if (m_stav.funkcnost == FunkcnostSamostatnyDoklad)
    m_okno.zpetDokladHostitele();
}

QString TCyklusRadku::typDruhu(DruhRadku druh) const {
  // Drug lines use the drug type that belongs to the document's type, the other kinds use the
  // document's type itself. For drugs the document type must therefore be one that `typDokladu`
  // knows.
  return druh == DruhRadku::Leciva ? typDokladu(m_stav.typ)->typLeciv : m_stav.typ;
}

TAktRezim TCyklusRadku::rezimDruhu(DruhRadku druh) {
  return druh == DruhRadku::Vykony   ? RezimUpravaRadkyVykonu
         : druh == DruhRadku::Leciva ? RezimUpravaRadkyLeciva
                                     : RezimUpravaRadkyPomucky;
}

void TCyklusRadku::ukazRadekDruhu(DruhRadku druh) {
  m_okno.zobrazRadekDruhu(druh, typDruhu(druh));
  m_okno.fokusMrizky(druh);
}

void TCyklusRadku::prohlizejRadky(DruhRadku druh) {
  m_okno.prejdiDoProhlizeni();
  ukazRadekDruhu(druh);
}

bool TCyklusRadku::opravRadek(DruhRadku druh) {
  const TPametovaTabulka *t = tabulkaDruhu(m_stav.doklad, druh);
  const int i = m_okno.radekMrizky(druh);
  // `zahajZmenu` stands last, so a change is opened only when there is a row to correct and the
  // editor is browsing.
  if (!t || i < 0 || m_stav.rezim != RezimProhlizeniDokladu || !m_okno.zahajZmenu())
    return false;
  // The row index is kept because the save uses it to find the stored line and to write back over
  // it.
  m_stav.radek = i;
  m_okno.zobrazRadekDruhu(druh, typDruhu(druh));
  m_stav.typOperace = OperaceOprava;
  m_stav.rezim = rezimDruhu(druh);
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  return true;
}

void TCyklusRadku::zahajNovyRadek(DruhRadku druh) {
  m_okno.ukazStranku(druh);
  m_stav.typOperace = OperaceNovy;
  m_stav.rezim = rezimDruhu(druh);
  // With -1 no stored row is addressed, so the save appends instead of replacing.
  m_stav.radek = -1;
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
}

bool TCyklusRadku::zrusRadek(DruhRadku druh, const QString &titulek, const QString &text,
                             const std::function<void()> &poZruseni) {
  TPametovaTabulka *t = tabulkaDruhu(m_stav.doklad, druh);
  const int i = m_okno.radekMrizky(druh);
  if (!t || i < 0 || m_stav.rezim != RezimProhlizeniDokladu)
    return false;
  bool zruseno = false;
  // The question is asked only once the change could be opened. Whether the user refuses or the
  // change fails, the code below still returns to browsing and shows the current line.
  if (m_okno.zahajZmenu() && m_okno.dotaz(titulek, text, true)) {
    // The cursor stays at the same index, now holding the following line, or moves to the new last
    // line. Deleting index 1 of five lines leaves it on 1, deleting index 4 moves it to 3.
    t->odeber(i);
    if (!t->prazdna())
      m_okno.nastavRadekMrizky(druh, t->index(std::min(i, t->pocet() - 1), 0));
    zruseno = true;
  }
  NastavObdobiDokladu(m_stav.doklad, !m_stav.priznaky.novy);
  // The kind's own follow-up runs after the row is gone and before the panel is redrawn, so that
  // its changes are already visible.
  if (zruseno && poZruseni)
    poZruseni();
  // Also after the last line is gone: the boxes show no deleted line.
  prohlizejRadky(druh);
  return zruseno;
}

// Ends the editing of a line without saving. True means that the document is still open and being
// browsed. False means either that no line of this kind was being edited or that the document was
// left, so a caller must not touch its tables then.
bool TCyklusRadku::zpetRadek(DruhRadku druh, bool opustit) {
  if (m_stav.rezim != rezimDruhu(druh))
    return false;
  m_stav.radek = -1;
  if (opustit) {
    m_stav.rezim = RezimProhlizeniDokladu;
    opustDoklad();
    return false;
  }
  prohlizejRadky(druh);
  return true;
}

bool TCyklusRadku::nadLimitem(const TPametovaTabulka &t, const QString &titulek, QString (*text)(int)) {
  // Asks before one line too many: with a limit of 10, ten stored lines stop the eleventh, while
  // nine let the tenth in. It runs after the new line has been started, because the cancelling
  // below works only in a line's edit mode.
  const int limit = limitRadku(m_stav.typ);
  if (t.pocet() < limit)
    return false;
  const bool ano = m_okno.zprava({QMessageBox::Question, titulek, text(limit),
                                                  QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
  // The line is never entered; the document may be saved and continued on a copy.
  if (m_stav.rezim == RezimUpravaRadkyPomucky)
    ZpetPomucka();
  else
    ZpetVykon();
  // The copy is started only if the user agreed and the save succeeded. The return value is true
  // in every case over the limit, telling the caller to stop preparing the line.
  if (ano && m_okno.UlozeniDokladu()) {
    QCoreApplication::processEvents();
    m_okno.ZalozDoklad(hx::desk::ZalozDokladKopieDokladu, m_stav.doklad.hlavicka);
  }
  return true;
}

// Gives the table and the panel type of the line being edited. Outside the line modes the table is
// null, which `zapamatujNovyRadek` and `radekNezmenen` both test.
std::pair<TPametovaTabulka *, QString> TCyklusRadku::radekVUprave() const {
  if (m_stav.rezim == RezimUpravaRadkyVykonu)
    return {m_stav.doklad.vykony, m_stav.typ};
  if (m_stav.rezim == RezimUpravaRadkyLeciva && typDokladu(m_stav.typ))
    return {m_stav.doklad.leciva, typDokladu(m_stav.typ)->typLeciv};
  if (m_stav.rezim == RezimUpravaRadkyPomucky)
    return {m_stav.doklad.pomucky, m_stav.typ};
  return {nullptr, QString()};
}

// Remembers the panel as prefilled, read over a blank row. It has to follow the last prefilled
// value, otherwise `radekNezmenen` would take that value for the user's input.
void TCyklusRadku::zapamatujNovyRadek() {
  const auto [t, typ] = radekVUprave();
  m_stav.novyRadek = t ? m_okno.prectiRadek(t, typ, t->prazdnyRadek()) : QSqlRecord();
}

bool TCyklusRadku::radekNezmenen() const {
  const auto [t, typ] = radekVUprave();
  // Read over a blank row just as the remembered record was, so the two differ only in what was
  // changed in the panel.
  return t && m_okno.prectiRadek(t, typ, t->prazdnyRadek()) == m_stav.novyRadek;
}

void TCyklusRadku::pripojPosunMrizek() {
  for (TVkDBGrid *g : {ovl().G_Vykony, ovl().G_Leciva, ovl().G_Pomucky}) {
    // A view without a model has no selection model. Qt gives a view a new one when another model
    // is set, so the connection has to be made again after that.
    if (!g->selectionModel())
      continue;
    const auto posun = [this, g](const QModelIndex &i) {
      // Moving through the lines while browsing shows the current one in the line panel.
      auto *t = qobject_cast<TPametovaTabulka *>(g->model());
      // Ignored while a line is edited, as redrawing the panel would overwrite the values typed
      // in, and while the grids are being refreshed.
      if (m_stav.rezim != RezimProhlizeniDokladu || m_stav.obnovaMrizek || !t || !i.isValid() || !typDokladu(m_stav.typ))
        return;
      if (t == m_stav.doklad.leciva) {
        m_okno.zobrazRadek(g, t, typDokladu(m_stav.typ)->typLeciv);
        // The current drug document number follows the cursor, since new drug lines are added to
        // that document.
        m_stav.doklLeciv = t->radek(i.row()).value(QStringLiteral("dokl")).toInt();
      } else {
        m_okno.zobrazRadek(g, t, m_stav.typ);
      }
    };
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, m_okno.widget(), posun);
  }
}

// ---- procedure lines ----------------------------------------------------------------------------------------

bool TCyklusRadku::OpravaVykonu() {
  // The aid documents' lines are corrected through the procedure page's action, as they are entered.
  if (m_stav.doklad.pomucky)
    return OpravaPomucky();
  if (!opravRadek(DruhRadku::Vykony))
    return false;
  // The panel has its own editing rules for type 36, applied once the line's values are in it and
  // before the focus is set.
  if (m_stav.typ == QLatin1String("36"))
    m_okno.NastavEditaciPma36();
  m_okno.fokus(polePrvniVykonu(m_stav.typ, false));
  return true;
}

void TCyklusRadku::NovyVykon(bool AutRad, const TRec_PojVykony &Rec_PojVykony) {
  if (m_stav.doklad.pomucky) {
    NovaPomucka(AutRad);
    return;
  }
  // A caller's preset line replaces the new line the header's save has just started.
  const bool zahajeny =
      m_stav.rezim == RezimUpravaRadkyVykonu && m_stav.typOperace == OperaceNovy && !Rec_PojVykony.kod.isEmpty();
  // Browsing and header editing are the allowed starting points, and the change is opened only
  // from them. A line already started by the header's save skips this, because its change is open
  // and its mode would be refused.
  if (!m_stav.doklad.vykony ||
      (!zahajeny &&
       ((m_stav.rezim != RezimProhlizeniDokladu && m_stav.rezim != RezimUpravaZahlaviDokladu) || !m_okno.zahajZmenu())))
    return;
  zahajNovyRadek(DruhRadku::Vykony);
  PredvyplneniVykonu p;
  p.AutRad = AutRad;
  p.aut = Rec_PojVykony;
  p.kartaPacienta = m_stav.funkcnost == FunkcnostKartaPacienta;
  if (HX_F_DM) {
    p.neopisovat = HX_F_DM->Rec_Param_DokPoj.NeopisovatUdajeDoNovychRadek;
    p.radkovaOdbornost = HX_F_DM->Rec_Param_DokPoj.PorizeniRadkoveOdbornosti;
  }
  const int radek = m_okno.radekMrizky(DruhRadku::Vykony);
  // The new line follows the selected row, or the last one if none is selected. With three lines
  // and no selection this is 2, with an empty table -1.
  const int aktualni = radek >= 0 ? radek : m_stav.doklad.vykony->pocet() - 1;
  QSqlRecord r = novyVykon(*m_stav.doklad.vykony, aktualni, m_stav.doklad, m_stav.Akt_Rec_Kartoteka,
                           m_stav.Akt_Rec_KartotekaEvidence, p);
  // A transport line starts on the order's transport date.
  if (m_stav.typ == QLatin1String("34") && !m_stav.doklad.hlavicka34.datTrans.isNull() && m_stav.doklad.vykony->prazdna())
    r.setValue(QStringLiteral("datVyk"), den(m_stav.doklad.hlavicka34.datTrans));
  m_okno.zobrazHodnoty(r, m_stav.typ);
  if (m_stav.typ == QLatin1String("36"))
    m_okno.NastavEditaciPma36();
  // Taken after the transport date and the type 36 settings, so that neither counts as an edit.
  zapamatujNovyRadek();
  if (nadLimitem(*m_stav.doklad.vykony, QStringLiteral("Nový výkon"), textLimituVykonu))
    return;
  m_okno.fokus(polePrvniVykonu(m_stav.typ, true));
}

bool TCyklusRadku::ulozRadekVykonu() {
  TPametovaTabulka *t = m_stav.doklad.vykony;
  // A row index outside the table makes the save a new line, so a stored row is read only when it
  // exists.
  const bool oprava = m_stav.typOperace == OperaceOprava && m_stav.radek >= 0 && m_stav.radek < t->pocet();
  QSqlRecord radek = m_okno.prectiRadek(t, m_stav.typ, oprava ? t->radek(m_stav.radek) : t->prazdnyRadek());
  // A corrected line keeps its id from the stored row; a new one, read over a blank row, needs its
  // own.
  if (!oprava)
    radek.setValue(QStringLiteral("id"), QUuid::createUuid());
  const TOcenenyVykon o = ocenRadekVykonu(m_stav.typ, m_stav.doklad, radek, kontextRadku(), oprava);
  if (!o.kontrola.ok) {
    // The mode is left as it is, so the user can correct the field that failed and save again.
    m_okno.fokus(o.kontrola.pole);
    return false;
  }
  // A line with bound lines goes through the writer, which may add them as well; the period is set
  // inside `ZapisVykonu`. Other lines are written directly below and need the period set there.
  if (o.sVazbami) {
    if (const int i = ZapisVykonu(m_stav.doklad.hlavicka, o.vykon, o.naz, TRec_CisVykonyVazby{}, 0); i >= 0)
      m_okno.nastavRadekMrizky(DruhRadku::Vykony, t->index(i, 0));
    return true;
  }
  if (o.regulacni)
    ZpracujRegulacniVykony(m_stav.doklad.hlavicka, *o.regulacni);
  m_okno.nastavRadekMrizky(DruhRadku::Vykony, t->index(zapisRadekPrimo(*t, radek, oprava ? m_stav.radek : -1), 0));
  NastavObdobiDokladu(m_stav.doklad, !m_stav.priznaky.novy);
  return true;
}

void TCyklusRadku::UlozeniVykonu(bool RezimAutomat) {
  if (m_stav.rezim == RezimUpravaRadkyPomucky) {
    UlozeniPomucky(RezimAutomat);
    return;
  }
  if (m_stav.rezim != RezimUpravaRadkyVykonu || !m_stav.doklad.vykony || !ulozRadekVykonu())
    return;
  // Noted before the return to browsing, so that the choice between the next new line and showing
  // this one rests on the operation just saved.
  const bool novy = m_stav.typOperace == OperaceNovy;
  m_stav.radek = -1;
  // Browsing has to come before `NovyVykon`, which does not start from the mode of a procedure
  // line that was just saved.
  m_okno.prejdiDoProhlizeni();
  // Continuous entry: the user's save of a new line starts the next one with its values.
  if (novy && !RezimAutomat) {
    NovyVykon(true, TRec_PojVykony{});
    return;
  }
  ukazRadekDruhu(DruhRadku::Vykony);
}

void TCyklusRadku::ZpetVykon() {
  if (m_stav.rezim == RezimUpravaRadkyPomucky) {
    ZpetPomucka();
    return;
  }
  // Unlike a drug or an aid, a new document's first procedure left undone keeps the document open.
  zpetRadek(DruhRadku::Vykony, false);
}

bool TCyklusRadku::ZruseniVykonu() {
  return zrusRadek(DruhRadku::Vykony, QStringLiteral("Zrušení výkonu"),
                   QStringLiteral("Opravdu si přejete zrušit vybraný výkon?"));
}

// ---- drug lines ---------------------------------------------------------------------------------------------

void TCyklusRadku::NoveLecivo() {
  // The flag lets the user be asked about a separate drug document. Continuous entry calls the
  // other overload without it, so saving line after line raises no question.
  m_stav.Priznak_NovyDokladLeciv = true;
  NoveLecivo(true);
}

void TCyklusRadku::NoveLecivo(bool AutRad) {
  if (!m_stav.doklad.leciva || (m_stav.rezim != RezimProhlizeniDokladu && m_stav.rezim != RezimUpravaRadkyLeciva))
    return;
  bool novyDokladLeciv = false, zrusit = false;
  // Takes a number for a drug document, starting from the header's number but at least 1. The
  // document's own drug lines are passed along too. A database exception ends like a plain
  // refusal, with a message, and `doklLeciv` changes only on success.
  const auto pridelCislo = [this] {
    qint32 c = 0;
    bool ok = false;
    try {
      ok = PridelCisloDokladu(m_okno.spojeni(), m_stav.doklad.hlavicka.rok, radaDokladu(), c,
                              std::max(1, m_stav.doklad.hlavicka.dokl), m_stav.doklad.leciva);
    } catch (const EHX_Databaze &) {
      ok = false;
    }
    if (!ok) {
      m_okno.zprava({QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"), textCiselneRady()});
      return false;
    }
    m_stav.doklLeciv = c;
    return true;
  };
  // The first drug line must have a number, so a failure cancels the entry. With lines present a
  // new number is taken only if the flag is set, the parameter allows several drug documents and
  // the user says yes; no continues in the current one.
  if (m_stav.doklad.leciva->prazdna()) {
    zrusit = !pridelCislo();
  } else if (m_stav.Priznak_NovyDokladLeciv && HX_F_DM && HX_F_DM->Rec_Param_DokPoj.ViceDokladuLeciv) {
    const QMessageBox::StandardButton b =
        m_okno.zprava({QMessageBox::Question, QStringLiteral("Nový doklad léčiv"),
                                       QStringLiteral("Přejete si založit nový doklad léčiv?"),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No});
    if (b == QMessageBox::Cancel)
      zrusit = true;
    else if (b == QMessageBox::Yes)
      zrusit = !(novyDokladLeciv = pridelCislo());
  }
  // Cleared before either way out, so that the question applies to one request only.
  m_stav.Priznak_NovyDokladLeciv = false;
  // A cancelled entry goes back to browsing even if it was started from the mode of a drug line.
  if (zrusit || !m_okno.zahajZmenu()) {
    m_stav.rezim = RezimProhlizeniDokladu;
    m_okno.NastavOvladaniRezimu();
    m_okno.NastavDostupnostFunkci();
    return;
  }
  const bool prazdna = m_stav.doklad.leciva->prazdna();
  const int radek = m_okno.radekMrizky(DruhRadku::Leciva);
  const int aktualni = radek >= 0 ? radek : m_stav.doklad.leciva->pocet() - 1;
  // The line joins the drug document of the row it follows. With the cursor on a line of document
  // 12, `doklLeciv` becomes 12 even if 15 was used last. A number just taken is left alone.
  if (!prazdna && !novyDokladLeciv && aktualni >= 0)
    m_stav.doklLeciv = m_stav.doklad.leciva->radek(aktualni).value(QStringLiteral("dokl")).toInt();
  zahajNovyRadek(DruhRadku::Leciva);
  const QString t = typDruhu(DruhRadku::Leciva);
  const bool neopisovat = HX_F_DM && HX_F_DM->Rec_Param_DokPoj.NeopisovatUdajeDoNovychRadek;
  // Values are carried over from the current line only if there is one, the caller wants it and
  // the parameter does not forbid it.
  m_okno.zobrazHodnoty(noveLecivo(*m_stav.doklad.leciva, aktualni, t, !prazdna && AutRad && !neopisovat, TDateTime::today()),
                       t);
  zapamatujNovyRadek();
  if (!prazdna && !novyDokladLeciv) {
    // Counts only the lines of this drug document and not yet the one being entered: 98 let the
    // 99th in, 99 stop the next. An empty table or a new drug document has no lines to count.
    if (pocetLecivDokladu(*m_stav.doklad.leciva, m_stav.doklLeciv) >= 99) {
      m_okno.zprava({QMessageBox::Information, QStringLiteral("Nové léčivo"),
                                     QStringLiteral("Při založení nové řádky léčiva byl překročen maximální počet léčiv (99) na "
                                                    "dokladu.\n\nNový řádek léčiva nelze založit.")});
      ZpetLecivo();
      return;
    }
  }
  m_okno.fokus(QStringLiteral("E_RDat") + t);
}

bool TCyklusRadku::OpravaLeciva() {
  if (!opravRadek(DruhRadku::Leciva))
    return false;
  m_stav.doklLeciv = m_stav.doklad.leciva->radek(m_stav.radek).value(QStringLiteral("dokl")).toInt();
  m_okno.fokus(QStringLiteral("E_RDat") + typDruhu(DruhRadku::Leciva));
  return true;
}

QString TCyklusRadku::ocenPolozku(TRec_PojLeciva &radek) {
  // Whether the own price is used is asked through the callback, and the preselected answer is no.
  return hx::doklady::ocenPolozku(radek, HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VlastniCenyLeciv, [this] {
    return m_okno.zprava({QMessageBox::Warning, QStringLiteral("Cena léčivého přípravku"), textVlastniCeny(),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  });
}

bool TCyklusRadku::UlozeniLeciva(bool RezimAutomat) {
  if (m_stav.rezim != RezimUpravaRadkyLeciva)
    return false;
  const QString t = typDokladu(m_stav.typ)->typLeciv;
  // As with procedures, a missing or out of range row index makes this a new line with a new id.
  const bool oprava =
      m_stav.typOperace == OperaceOprava && m_stav.radek >= 0 && m_stav.radek < m_stav.doklad.leciva->pocet();
  const QSqlRecord radek = m_okno.prectiRadek(
      m_stav.doklad.leciva, t, oprava ? m_stav.doklad.leciva->radek(m_stav.radek) : m_stav.doklad.leciva->prazdnyRadek());
  TRec_PojLeciva r = zRadku<TRec_PojLeciva>(radek);
  if (!oprava)
    r.id = QUuid::createUuid();
  // Checked before pricing, so that a line with a faulty field never raises the price question.
  const VysledekKontroly v = KontrolaRadkyLeciva(t, m_stav.doklad.hlavicka, r, kontextRadku());
  if (!v.ok) {
    m_okno.fokus(v.pole);
    return false;
  }
  const QString naz = ocenPolozku(r);
  TZapisRadku z = zapisovac();
  // The cursor goes to the line written, as it does for a procedure or an aid: the next line starts from it,
  // and @@S28@@ shows it.
  if (const int i = z.ZapisLeciva(m_stav.doklad.hlavicka, r, naz, TRec_CisVykonyVazby{}, 0, oprava ? m_stav.radek : -1);
      i >= 0)
    m_okno.nastavRadekMrizky(DruhRadku::Leciva, m_stav.doklad.leciva->index(i, 0));
  NastavObdobiDokladu(m_stav.doklad, !m_stav.priznaky.novy);
  m_stav.radek = -1;
  m_okno.prejdiDoProhlizeni();
  // Only a new line saved by the user leads to the next one. The mode is browsing by now, and the
  // flag for a new drug document is not set, so the entry continues in the same one.
  if (!oprava && !RezimAutomat) {
    NoveLecivo(true);
    return true;
  }
  ukazRadekDruhu(DruhRadku::Leciva);
  return true;
}

void TCyklusRadku::ZpetLecivo() {
  // The new document without any line is left.
  if (!zpetRadek(DruhRadku::Leciva, m_stav.priznaky.novy && jeBez(m_stav.doklad.vykony) && jeBez(m_stav.doklad.leciva)))
    return;
  // The current drug document follows the row shown.
  const int i = m_okno.radekMrizky(DruhRadku::Leciva);
  // Reached only if the document is still open; after leaving it there would be no drug table to
  // read.
  if (i >= 0 && i < m_stav.doklad.leciva->pocet())
    m_stav.doklLeciv = m_stav.doklad.leciva->radek(i).value(QStringLiteral("dokl")).toInt();
}

bool TCyklusRadku::ZruseniLeciva() {
  return zrusRadek(DruhRadku::Leciva, QStringLiteral("Zrušení léčiva"),
                   QStringLiteral("Opravdu si přejete zrušit vybrané léčivo?"));
}

// ---- aids -----------------------------------------------------------------------------------------------------

bool TCyklusRadku::OpravaPomucky() {
  if (!opravRadek(DruhRadku::Pomucky))
    return false;
  m_okno.fokus(QStringLiteral("E_RKod") + m_stav.typ);
  return true;
}

void TCyklusRadku::NovaPomucka(bool) {
  // Unlike a procedure, a new aid may also be started while an aid line is being edited. The
  // parameter has no name because the value is not used: the prefilling is the same in either
  // case.
  if (!m_stav.doklad.pomucky ||
      (m_stav.rezim != RezimProhlizeniDokladu && m_stav.rezim != RezimUpravaZahlaviDokladu &&
       m_stav.rezim != RezimUpravaRadkyPomucky) ||
      !m_okno.zahajZmenu())
    return;
  zahajNovyRadek(DruhRadku::Pomucky);
  // The new line is dated by the header's issue date, from the type 12 header or else from the
  // type 14 one. If that is empty, today is used.
  const TDateTime vydano =
      m_stav.typ == QLatin1String("12") ? m_stav.doklad.hlavicka12.datVyd : m_stav.doklad.hlavicka14.datVyd;
  const int aktualni = m_okno.radekMrizky(DruhRadku::Pomucky);
  m_okno.zobrazHodnoty(novaPomucka(*m_stav.doklad.pomucky, aktualni, vydano.isNull() ? TDateTime::today() : vydano),
                       m_stav.typ);
  zapamatujNovyRadek();
  if (nadLimitem(*m_stav.doklad.pomucky, QStringLiteral("Nová pomůcka"), textLimituPomucek))
    return;
  m_okno.fokus(QStringLiteral("E_RKod") + m_stav.typ);
}

bool TCyklusRadku::UlozeniPomucky(bool RezimAutomat) {
  if (m_stav.rezim != RezimUpravaRadkyPomucky || !m_stav.doklad.pomucky)
    return false;
  TPametovaTabulka *t = m_stav.doklad.pomucky;
  const bool oprava = m_stav.typOperace == OperaceOprava && m_stav.radek >= 0 && m_stav.radek < t->pocet();
  QSqlRecord radek = m_okno.prectiRadek(t, m_stav.typ, oprava ? t->radek(m_stav.radek) : t->prazdnyRadek());
  // Aids are checked and priced through the same record type as drugs, while the row itself stays
  // in `radek` for writing.
  TRec_PojLeciva r = zRadku<TRec_PojLeciva>(radek);
  const VysledekKontroly v = KontrolaRadkyPomucky(m_stav.typ, m_stav.doklad.hlavicka, r);
  if (!v.ok) {
    m_okno.fokus(v.pole);
    return false;
  }
  // Pricing has to come first, because it fills the price and the own price flag of `r`, which the
  // next two lines copy to the row. Without the copy the table would keep the values read from the
  // panel.
  radek.setValue(QStringLiteral("naz"), ocenPolozku(r));
  radek.setValue(QStringLiteral("cena"), r.cena.toDouble());
  // No own price is stored as a typed null and not as false.
  radek.setValue(QStringLiteral("vlastniCena"), r.vlastniCena ? QVariant(true) : QVariant(QMetaType(QMetaType::Bool)));
  // Reset before the write; `UrciNeuctovat14` works over the document's lines and therefore runs
  // only after this one is in the table.
  if (m_stav.typ == QLatin1String("14"))
    radek.setValue(QStringLiteral("neuctovat"), false);
  const int i = zapisRadekPrimo(*t, radek, oprava ? m_stav.radek : -1);
  m_okno.nastavRadekMrizky(DruhRadku::Pomucky, t->index(i, 0));
  NastavObdobiDokladu(m_stav.doklad, !m_stav.priznaky.novy);
  if (m_stav.typ == QLatin1String("14"))
    UrciNeuctovat14(m_stav.doklad, skupinaZCiselniku(), m_okno.UrciDatNar());
  m_stav.radek = -1;
  // The cursor is already on the written row, so the next aid starts from it or the grid shows it.
  m_okno.prejdiDoProhlizeni();
  if (!oprava && !RezimAutomat) {
    NovaPomucka(true);
    return true;
  }
  ukazRadekDruhu(DruhRadku::Pomucky);
  return true;
}

bool TCyklusRadku::ZruseniPomucky() {
  return zrusRadek(DruhRadku::Pomucky, QStringLiteral("Zrušení pomůcky"),
                   QStringLiteral("Opravdu si přejete zrušit vybranou pomůcku?"), [this] {
                     // Also after the last aid is gone, so that no group flag of the deleted aids stays.
                     if (m_stav.typ == QLatin1String("14"))
                       UrciNeuctovat14(m_stav.doklad, skupinaZCiselniku(), m_okno.UrciDatNar());
                   });
}

void TCyklusRadku::ZpetPomucka() {
  // The new document without an aid is left.
  zpetRadek(DruhRadku::Pomucky, m_stav.priznaky.novy && jeBez(m_stav.doklad.pomucky));
}

void TCyklusRadku::PrepnutiVykonyLeciva() {
  // An unfinished line is cancelled first, and this happens even for types that have no second
  // page to switch to.
  if (m_stav.rezim == RezimUpravaRadkyVykonu)
    ZpetVykon();
  else if (m_stav.rezim == RezimUpravaRadkyLeciva)
    ZpetLecivo();
  if (!maPrepnuti(m_stav.typ))
    return;
  if (m_okno.strankaRadku() == ZalozkaRadku::Vykony) {
    m_okno.ukazStranku(DruhRadku::Leciva);
    // An empty page leads straight into its first line, which for drugs also takes a document
    // number. A page with lines only gets the focus.
    if (jeBez(m_stav.doklad.leciva)) {
      m_stav.Priznak_NovyDokladLeciv = true;
      NoveLecivo(true);
    } else {
      m_okno.fokusMrizky(DruhRadku::Leciva);
    }
  } else if (m_okno.strankaRadku() == ZalozkaRadku::Leciva) {
    m_okno.ukazStranku(DruhRadku::Vykony);
    if (jeBez(m_stav.doklad.vykony))
      NovyVykon(true, TRec_PojVykony{});
    else
      m_okno.fokusMrizky(DruhRadku::Vykony);
  }
}

} // namespace hx::doklady
