// The appointment books codebook: list and detail with the SMS template.
#include "codebooks/practice/HX_U_OBJKNIH01.h"

#include "codebooks/practice/kontroly.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

// Lists the appointment books and edits one of them, including its text message template.
// THX_F_OBJKNIH01 takes its texts and columns from popisKnih and opens THX_F_OBJKNIH03 through
// spustDetail. In the detail, Akt_Rec_CisObjednaciKnihy holds the loaded or saved state and
// Rec_CisObjednaciKnihy the entry that kontroluj reads and zapis writes. The template field has a
// menu of its own, whose items insert placeholders through VlozZastupnyText, and a handler that
// limits its length.
HX_FORMULAR(THX_F_OBJKNIH01, HX_F_OBJKNIH01)
HX_FORMULAR(THX_F_OBJKNIH03, HX_F_OBJKNIH03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisKnih() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_OBJKNIH01");
  p.titulek = QStringLiteral("Číselník objednacích knih");
  p.pravo = QStringLiteral("CISOBJKNIH");
  p.tabulka = QStringLiteral("CisObjednaciKnihy");
  p.slovo = QStringLiteral("CisObjednaciKnihy");
  p.menu = QStringLiteral("&Objednací knihy");
  p.genitiv = QStringLiteral("objednacích knih");
  p.sloupecNazev = QStringLiteral("nazev");
  // This list asks for code and name in two separate fields, so the single prompt popisHledani is
  // not set.
  p.dvePole = TDvePoleHledani{QStringLiteral("Zadejte kód:"), QStringLiteral("Zadejte název:"), QStringLiteral("E_VyberNazev"),
                              true, false, true};
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 90},
               {QStringLiteral("nazev"), QStringLiteral("Název objednací knihy"), 320}};
  p.oprava = QStringLiteral("Oprava objednací knihy");
  p.novy = QStringLiteral("Nová objednací kniha");
  p.zrus = QStringLiteral("Zrušení objednací knihy");
  p.vyber = QStringLiteral("Výběr objednací knihy");
  p.titulekZruseni = QStringLiteral("Zrušení objednací knihy");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit objednací knihu:");
  p.nazevKonec = QStringLiteral("Konec");
  p.vyberVMDI = true;
  p.enterVybira = true;
  p.escZavira = true;
  p.poradiTrideni = {QStringLiteral("kod, nazev"), QStringLiteral("nazev, kod")};
  return p;
}

} // namespace

THX_F_OBJKNIH01::THX_F_OBJKNIH01(QWidget *parent) : TSeznamCiselniku(popisKnih(), parent) { sestav(); }

// The flag is ignored: the menu gets the same content whether or not it is a popup.
void THX_F_OBJKNIH01::naplnMenu(QMenu *menu, bool) { naplnMenuSNastavenim(menu); }

// False leaves Rec unchanged, so a caller can pass the record it already shows.
bool THX_F_OBJKNIH01::VyberCiselnikModal(TRec_CisObjednaciKnihy &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisObjednaciKnihy))
    return false;
  Rec = Rec_CisObjednaciKnihy;
  return true;
}

bool THX_F_OBJKNIH01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisObjednaciKnihy(radek, Rec_CisObjednaciKnihy);
  const bool ok = spustDetail(HX_F_OBJKNIH03, &Vytvor_HX_F_OBJKNIH03, &Uvolni_HX_F_OBJKNIH03,
                              &THX_F_OBJKNIH03::OpravaObjednaciKnihy, Rec_CisObjednaciKnihy);
  klic = Rec_CisObjednaciKnihy.id;
  return ok;
}

bool THX_F_OBJKNIH01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  // The new book is built in a local record; Rec_CisObjednaciKnihy is not touched, even after a
  // save.
  TRec_CisObjednaciKnihy rec;
  const bool ok = spustDetail(HX_F_OBJKNIH03, &Vytvor_HX_F_OBJKNIH03, &Uvolni_HX_F_OBJKNIH03,
                              &THX_F_OBJKNIH03::NovaObjednaciKniha, rec);
  klic = rec.id;
  return ok;
}

THX_F_OBJKNIH03::THX_F_OBJKNIH03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_OBJKNIH03"), QStringLiteral("Číselník objednacích knih - detail"),
                        QStringLiteral("CISOBJKNIH"), QStringLiteral("CisObjednaciKnihy"), QStringLiteral("objednací knihy"),
                        QStringLiteral("Objednací kniha nebyla uložena!"), QStringLiteral("Uložení objednací knihy")},
                       parent) {
  E_Kod = pridej(QStringLiteral("Kód:"), kodovePole(10, ZnakyKodu::Alfanumericke), "E_Kod");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(50), "E_Naz");
  obsah()->addWidget(new QLabel(QStringLiteral("Vzor SMS pro hromadné obeslání připomenutí termínu objednání"), this));
  E_VzorSms = new QPlainTextEdit(this);
  pojmenuj(E_VzorSms, "E_VzorSms");
  E_VzorSms->setMinimumSize(420, 100);
  // With this policy Qt emits customContextMenuRequested instead of showing the edit's standard
  // menu, so a right click offers the placeholders rather than copy and paste.
  E_VzorSms->setContextMenuPolicy(Qt::CustomContextMenu);
  obsah()->addWidget(E_VzorSms);
  PM_VzorSms = new QMenu(this);
  PM_VzorSms->setObjectName(QStringLiteral("PM_VzorSms"));
  // Each pair is the menu label and the text it inserts. Labels contain Czech letters and need
  // fromUtf8; the placeholders are plain ASCII, so fromLatin1 is enough.
  for (const auto &[popis, text] : {std::pair{"Ošetření (#OSETRENI#)", "#OSETRENI#"}, std::pair{"Datum (#DATUM#)", "#DATUM#"},
                                    std::pair{"Čas (#CAS#)", "#CAS#"}, std::pair{"Den v týdnu (#DEN_V_TYDNU#)", "#DEN_V_TYDNU#"}}) {
    const QString t = QString::fromLatin1(text);
    // t is captured by value, because the loop variables are gone by the time an item is chosen.
    connect(PM_VzorSms->addAction(QString::fromUtf8(popis)), &QAction::triggered, this, [this, t] { VlozZastupnyText(t); });
  }
  // For a scroll area such as this edit, Qt gives the point in viewport coordinates, so it is the
  // viewport that maps it to the screen.
  connect(E_VzorSms, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_VzorSms->popup(E_VzorSms->viewport()->mapToGlobal(p)); });
  connect(E_VzorSms, &QPlainTextEdit::textChanged, this, [this] {
    // At most 500 characters, as the column holds.
    if (E_VzorSms->toPlainText().size() > 500) {
      // setPlainText fires textChanged again from inside this handler. With 512 characters the
      // text is cut to 500, the nested call finds no more than 500 and does nothing, and so the
      // recursion ends.
      QTextCursor c = E_VzorSms->textCursor();
      E_VzorSms->setPlainText(E_VzorSms->toPlainText().left(500));
      c.setPosition(qMin(c.position(), 500));
      E_VzorSms->setTextCursor(c);
    }
  });
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Naz, QStringLiteral("nazev"));
  vaz(E_VzorSms, QStringLiteral("vzorSms"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
  Act_Ulozit->setToolTip(QStringLiteral("Uložení záznamu"));
}

// With "Ahoj" and the caret at 2, "#CAS#" gives "Ah#CAS#oj" and the caret is again at 2. The
// position is read first because setPlainText moves the caret to the start. Selected text is kept,
// not replaced. If the result exceeds 500 characters, the textChanged handler has already cut its
// end when setPlainText returns.
void THX_F_OBJKNIH03::VlozZastupnyText(const QString &text) {
  const QString vzor = E_VzorSms->toPlainText();
  const int kurzor = E_VzorSms->textCursor().position();
  E_VzorSms->setPlainText(vzor.left(kurzor) + text + vzor.mid(kurzor));
  QTextCursor c = E_VzorSms->textCursor();
  c.setPosition(kurzor);
  E_VzorSms->setTextCursor(c);
}

bool THX_F_OBJKNIH03::OpravaObjednaciKnihy(TRec_CisObjednaciKnihy &Rec) {
  Akt_Rec_CisObjednaciKnihy = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisObjednaciKnihy;
  return true;
}

bool THX_F_OBJKNIH03::NovaObjednaciKniha(TRec_CisObjednaciKnihy &Rec) {
  // Clears what an earlier use of the window may have left, since naplnNovy displays this record.
  Akt_Rec_CisObjednaciKnihy = TRec_CisObjednaciKnihy{};
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisObjednaciKnihy;
  return true;
}

void THX_F_OBJKNIH03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisObjednaciKnihy(radek, Akt_Rec_CisObjednaciKnihy);
  naplnOvladace(Akt_Rec_CisObjednaciKnihy);
}

void THX_F_OBJKNIH03::naplnNovy() { naplnOvladace(Akt_Rec_CisObjednaciKnihy); }

ChybaZadani THX_F_OBJKNIH03::kontroluj() {
  // The copy carries over the values without a control, such as the id, before the bound fields
  // overwrite the rest.
  Rec_CisObjednaciKnihy = Akt_Rec_CisObjednaciKnihy;
  ctiOvladace(Rec_CisObjednaciKnihy);
  // The check also gets the connection used for writing, unlike the check of a municipality, which
  // needs the record alone.
  return KontrolaObjednaciKnihy(dbZapisu(), Rec_CisObjednaciKnihy);
}

// True as the last argument stands for a new book, false for an edited one.
QSqlRecord THX_F_OBJKNIH03::zapis(const QSqlDatabase &db) { return UlozObjednaciKnihu(db, Rec_CisObjednaciKnihy, !jeOprava()); }

void THX_F_OBJKNIH03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisObjednaciKnihy(radek, Akt_Rec_CisObjednaciKnihy); }
