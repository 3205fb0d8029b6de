// Every masked box of every window the catalogue opens, with the desk's pages, the document editor on it and the
// user's per-workplace value cells: values with a zero in every place, leading and trailing zeros, the literals
// typed with them, the blank and a space typed where the mask has them, each read back through the reader every
// save reads.
#include "shell_fixture.h"

#include "desk/HX_U_DESK01.h"
#include "desk/requests/editory_zadanek.h"
#include "desk/requests/editor_zadanky.h"
#include "testing/pacienti.h"
#include "ui/session/HX_F_UZI03.h"
#include "ui/infra/maska.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QPointer>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <set>

namespace {

using namespace hx::shelltest;

// One position of a line edit's mask: a place with what it takes and the case it gives, or a literal.
struct PoziceMasky {
  bool misto = false;
  QChar znak; // the place's mask character, or the literal
  int pismo = 0; // +1 upper case, -1 lower case
};

QList<PoziceMasky> poziceMasky(const QString &qt) {
  QList<PoziceMasky> out;
  int pismo = 0;
  for (qsizetype i = 0; i < qt.size(); ++i) {
    const QChar c = qt.at(i);
    if (c == u'>' || c == u'<' || c == u'!') {
      pismo = c == u'>' ? 1 : c == u'<' ? -1 : 0;
    } else if (c == u'\\' && i + 1 < qt.size()) {
      out.append({false, qt.at(++i), 0});
    } else {
      out.append({QStringLiteral("AaNnXx90Dd#HhBb").contains(c), c, pismo});
    }
  }
  return out;
}

// A zero where the place takes a digit, else a letter; `k` other than 0 gives the k-th non-zero character.
QChar znakMista(const PoziceMasky &p, int k) {
  const bool cislice = QStringLiteral("NnXx90#Hh").contains(p.znak);
  if (QStringLiteral("Bb").contains(p.znak))
    return k ? QChar(u'1') : QChar(u'0');
  if (QStringLiteral("Dd").contains(p.znak))
    return QChar(u'1' + k % 9);
  if (cislice)
    return k ? QChar(u'0' + 1 + (k - 1) % 9) : QChar(u'0');
  const QChar pismeno(u'A' + k % 26);
  return p.pismo < 0 ? pismeno.toLower() : pismeno;
}

// What is typed and what the box must give back for it.
struct Zadani {
  QString popis, klavesy, hodnota;
};

// Whether a place must be filled: the line edit then refuses the blank typed into it, which leaves no place empty.
bool povinneMisto(QChar znak) { return QStringLiteral("ANX9DHB").contains(znak); }

// The values typed into a box of the mask: each place's character in turn (the blank leaves an optional place empty
// and is refused by one that must be filled), with the literals typed between them when `sLiteraly`.
Zadani zadani(const QString &popis, const hx::ui::TMaska &m, const QList<PoziceMasky> &pozice, const QList<QChar> &znaky,
              bool sLiteraly) {
  Zadani z{popis, {}, {}};
  bool vyplneno = false;
  qsizetype i = 0; // the position the next key goes to
  const auto literaly = [&] {
    for (; i < pozice.size() && !pozice.at(i).misto; ++i) {
      if (sLiteraly)
        z.klavesy += pozice.at(i).znak;
      if (m.literaly)
        z.hodnota += pozice.at(i).znak;
    }
  };
  for (const QChar c : znaky) {
    literaly();
    if (i >= pozice.size())
      break;
    const PoziceMasky &p = pozice.at(i);
    z.klavesy += c;
    if (c == m.prazdny) {
      if (!povinneMisto(p.znak))
        ++i;
      continue;
    }
    z.hodnota += p.pismo > 0 ? c.toUpper() : p.pismo < 0 ? c.toLower() : c;
    vyplneno = true;
    ++i;
  }
  // The literals after the last place typed belong to the value as the box shows them.
  for (qsizetype j = i; j < pozice.size(); ++j)
    if (!pozice.at(j).misto && m.literaly)
      z.hodnota += pozice.at(j).znak;
  z.hodnota = vyplneno ? z.hodnota.trimmed() : QString();
  return z;
}

QList<Zadani> zadaniMasky(const hx::ui::TMaska &m) {
  const QList<PoziceMasky> pozice = poziceMasky(m.qt);
  QList<PoziceMasky> mista;
  for (const PoziceMasky &p : pozice)
    if (p.misto)
      mista << p;
  const qsizetype n = mista.size();
  const auto znaky = [&](const std::function<QChar(qsizetype, const PoziceMasky &)> &f) {
    QList<QChar> out;
    for (qsizetype i = 0; i < n; ++i)
      out << f(i, mista.at(i));
    return out;
  };
  const QList<QChar> nuly = znaky([](qsizetype, const PoziceMasky &p) { return znakMista(p, 0); });
  const QList<QChar> kraje = znaky([n](qsizetype i, const PoziceMasky &p) { return znakMista(p, i == 0 || i == n - 1 ? 0 : int(i)); });
  const QList<QChar> uvnitr = znaky([n](qsizetype i, const PoziceMasky &p) { return znakMista(p, i == 0 || i == n - 1 ? 1 : 0); });
  QList<Zadani> out{zadani(QStringLiteral("a zero in every place"), m, pozice, nuly, false),
                    zadani(QStringLiteral("leading and trailing zeros"), m, pozice, kraje, false),
                    zadani(QStringLiteral("zeros inside"), m, pozice, uvnitr, false),
                    zadani(QStringLiteral("the literals typed too"), m, pozice, nuly, true)};
  bool prazdnyJeLiteral = false;
  for (const PoziceMasky &p : pozice)
    prazdnyJeLiteral = prazdnyJeLiteral || (!p.misto && p.znak == m.prazdny);
  // A blank that is also a literal of the mask takes the cursor past that literal, as the literal typed does.
  if (n >= 3 && !prazdnyJeLiteral) {
    QList<QChar> sPrazdnym = kraje;
    sPrazdnym[1] = m.prazdny;
    out << zadani(QStringLiteral("the blank typed into a place"), m, pozice, sPrazdnym, false);
  }
  if (n >= 3 && m.prazdny != u' ')
    for (qsizetype i = 1; i + 1 < n; ++i)
      if (QStringLiteral("Xx").contains(mista.at(i).znak)) {
        QList<QChar> sMezerou = kraje;
        sMezerou[i] = u' ';
        out << zadani(QStringLiteral("a space typed into a place"), m, pozice, sMezerou, false);
        break;
      }
  // Part of the places typed, where the literals are no part of the value.
  if (n >= 2 && !m.literaly)
    out << zadani(QStringLiteral("the first places alone"), m, pozice, nuly.mid(0, n / 2), false);
  return out;
}

class MaskyOken : public ShellSuite {
protected:
  static void SetUpTestSuite() {
    ShellSuite::SetUpTestSuite();
    const QString ja = hx::platform::osUserName();
    const auto sql = [](const QString &s, const QVariantList &v = {}) { hx::data::spust(db(), s, v); };
    sql("insert into CisPracoviste (kod, naz) values ('MASK', 'Praktický lékař')");
    sql("insert into UsersNastaveni (UserName, typPar, par, vychozi) values (?, 'PRC', 'MASK', 1)", {ja});
    for (const char *druh : {"01", "05", "06", "34", "36"})
      sql("insert into CisNastaveni (ciselnik, kod, typPar, par) values ('CisPracoviste', 'MASK', 'DOKPOJ', ?)",
          {QString::fromLatin1(druh)});
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Zerová"), .jmeno = QStringLiteral("Nela"),
                                     .rodCis = QStringLiteral("0051010100"), .kodPoj = QStringLiteral("111"),
                                     .pohlavi = QStringLiteral("F"), .datNar = QDate(2000, 1, 1), .archiv = 0});
    sql("insert into KartotekaEvidence (pacId, pracoviste, pece, zalKar) select id, 'MASK', '1', '2024-01-02' "
        "from Kartoteka where rodCis = '0051010100'");
    sql("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) select id, '2000-01-01', "
        "rodCis, '111', '1', '1' from Kartoteka where rodCis = '0051010100'");
  }
  void SetUp() override {
    ShellSuite::SetUp();
    zalozSpravce();
  }
  void TearDown() override {
    if (HX_F_DESK01)
      HX_F_DESK01->PacientOtevren = false;
    ShellSuite::TearDown();
  }

  /// The main window on the nurse's screen, signed in, with the desk open on the patient.
  bool otevriDesk() {
    if (!prihlas())
      return false;
    okno->setGeometry(okno->screen()->availableGeometry().intersected(QRect(0, 0, 1366, 768)));
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get()))
      return false;
    okno->akce("Act_OrdDesk")->trigger();
    if (!pockej([] { return HX_F_DESK01 && HX_F_DESK01->isVisible(); }))
      return false;
    TRec_Kartoteka k;
    QSqlRecord r;
    hx::data::prvniRadek(db(), "select id from Kartoteka where rodCis = '0051010100'", {}, r);
    k.id = r.value(0).toInt();
    HX_F_DESK01->PacientVyhledan(k, false);
    return HX_F_DESK01->PacientOtevren;
  }

  // Every masked box under the widget that was not tried yet, typed into and read back.
  void zkusBoxy(QWidget *okno, const QString &kde) {
    if (!okno)
      return;
    for (QLineEdit *e : okno->findChildren<QLineEdit *>()) {
      if (e->inputMask().isEmpty() || !m_zkouseno.insert(e).second)
        continue;
      const QString nazev = kde + QLatin1Char('/') + e->objectName();
      m_nalezeno << nazev;
      const std::optional<hx::ui::TMaska> m = hx::ui::MaskaPole(e);
      EXPECT_TRUE(m.has_value()) << nazev.toStdString() << ": a mask set past the machinery, " << e->inputMask().toStdString();
      if (!m)
        continue;
      zkusBox(e, *m, nazev);
    }
  }

  void zkusBox(QLineEdit *e, const hx::ui::TMaska &m, const QString &nazev) {
    const bool cteni = e->isReadOnly();
    const QString puvodni = e->text();
    const QSignalBlocker ticho(e); // the window's own reactions to a change are not what is tried here
    e->setReadOnly(false);
    // A box of a mode that does not let it be typed into (a disabled panel, a read-only detail) takes keys for the try.
    QList<QWidget *> zakazane;
    for (QWidget *w = e; w; w = w->parentWidget())
      if (w->testAttribute(Qt::WA_Disabled)) {
        zakazane << w;
        w->setEnabled(true);
      }
    for (const Zadani &z : zadaniMasky(m)) {
      // A new typing: the box loses and takes the focus, as after a click elsewhere.
      QFocusEvent ven(QEvent::FocusOut, Qt::OtherFocusReason), dovnitr(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(e, &ven);
      e->clear();
      QApplication::sendEvent(e, &dovnitr);
      e->setCursorPosition(0);
      QTest::keyClicks(e, z.klavesy);
      EXPECT_EQ(hx::ui::HodnotaMasky(e).toStdString(), z.hodnota.toStdString())
          << nazev.toStdString() << " (" << m.qt.toStdString() << "), " << z.popis.toStdString() << ": typed \""
          << z.klavesy.toStdString() << "\", shown \"" << e->displayText().toStdString() << "\"";
      ++m_zadani;
    }
    e->setText(puvodni);
    for (QWidget *w : std::as_const(zakazane))
      w->setEnabled(false);
    e->setReadOnly(cteni);
  }

  std::set<const QLineEdit *> m_zkouseno;
  QStringList m_nalezeno;
  int m_zadani = 0;
};

TEST_F(MaskyOken, EveryMaskedBoxOfEveryWindowGivesBackWhatWasTypedIntoIt) {
  ASSERT_TRUE(otevriDesk());
  // Each of the desk's pages shown, the document editor on its insurer page among them.
  for (int i = 0; i < HX_F_DESK01->TB_Karta->count(); ++i) {
    HX_F_DESK01->TB_Karta->setCurrentIndex(i);
    hx::session::zpracujUdalosti();
  }
  zkusBoxy(HX_F_DESK01, QStringLiteral("HX_F_DESK01"));
  HX_F_DESK01->PacientOtevren = false;

  // Every window of the catalogue, created as its entry creates it, tried and released.
  for (const hx::session::TOknoKatalogu &w : hx::session::KatalogOken::instance().okna()) {
    if (!w.jeZapsano() || w.nazev == QLatin1String("HX_F_DESK01"))
      continue;
    SCOPED_TRACE(w.nazev.toStdString());
    w.vytvor();
    auto *o = qobject_cast<QWidget *>(w.instance ? w.instance() : nullptr);
    if (!o)
      continue;
    if (w.nazev == QLatin1String("HX_F_UZI03")) {
      // The value cells of the user's workplaces take their masks when a workplace is ticked and a cell edited.
      TRec_CisUzi novy;
      static_cast<THX_F_UZI03 *>(o)->NovyUzivatel(novy);
      auto *pracoviste = o->findChild<QTreeWidget *>(QStringLiteral("LV_Pracoviste"));
      ASSERT_NE(pracoviste, nullptr);
      for (int i = 0; i < pracoviste->topLevelItemCount(); ++i)
        pracoviste->topLevelItem(i)->setCheckState(0, Qt::Checked);
      for (QTableWidget *t : o->findChildren<QTableWidget *>())
        if (t->objectName().startsWith(QLatin1String("VLE_")) && t->rowCount() > 0) {
          t->edit(t->model()->index(0, 1));
          zkusBoxy(t, w.nazev + QLatin1Char('/') + t->objectName());
        }
    }
    zkusBoxy(o, w.nazev);
    if (w.uvolni)
      w.uvolni();
    // The boxes of a released window are gone; their addresses may be a later window's boxes.
    m_zkouseno.clear();
  }

  // The boxes the program's windows mask, each found and tried: not one may go untried.
  for (const char *box :
       {"HX_F_DESK01/E_CasDekurs", "HX_F_DESK01/E_ICP", "HX_F_DESK01/E_KodPoj", "HX_F_DESK01/E_RCisPojist05",
        "HX_F_DESK01/E_RCilPsc36", "HX_F_DESK01/E_Odjezd34", "HX_F_DESK01/E_PobytPSC", "HX_F_DESK01/E_Nalez_CasVysetreni",
        "HX_F_REG03/E_RodCis", "HX_F_REG03/E_CisPojist", "HX_F_REG03/E_TPSC", "HX_F_POJ02/E_Psc",
        "HX_F_UZI03/VLE_ICP/E_Hodnota", "HX_F_UZI03/VLE_Ordinace/E_Hodnota", "HX_F_UCT01/E_NastavCisPojist",
        "HX_F_DOK01/E_NastavRodCis", "HX_F_DAVNAC01/E_Stredisko", "HX_F_OBJ03/E_CasOsetreniOd", "HX_F_DESK04/E_RodCis_Arch",
        "HX_F_DESK16_OB/E_CisPojist", "HX_F_DESK16_BAK1/E_Psc", "HX_F_DESK16_BAK1/E_CasOdberu",
        "HX_F_DESK16_LAZ/E_ZasCisPojist", "HX_F_DESK16_HIS/E_RodCis", "HX_F_DESK35/E_RodCis", "HX_F_LABI06/E_RodCis",
        "HX_F_OBCE03/E_KodOkresu", "HX_F_CISNAC01/E_Verze", "HX_F_PAR01/E_psc", "HX_F_HISPOJ01/E_CisPojist"})
    EXPECT_TRUE(m_nalezeno.contains(QString::fromLatin1(box))) << box << " was not found among " << m_nalezeno.size()
                                                              << " masked boxes";
  EXPECT_GT(m_zadani, 5 * m_nalezeno.size());
}

// A date or time box as its window's save reads it: a date edit's day (and time), a masked or text box's value.
QString hodnotaPole(QWidget *w) {
  if (auto *d = qobject_cast<QDateTimeEdit *>(w))
    return d->dateTime().toString(d->displayFormat());
  return hx::ui::HodnotaMasky(static_cast<QLineEdit *>(w));
}

TEST_F(MaskyOken, EveryPrefilledDateAndTimeBoxTakesTheValueTypedAfterAClickIntoAnyOfItsParts) {
  ASSERT_TRUE(otevriDesk());
  // What was typed for the try is dropped when a page goes back.
  odpoved = [](const QString &, const QString &) { return QMessageBox::Yes; };
  THX_F_DESK01 *d = HX_F_DESK01;
  const auto naStrane = [d](const QString &titulek, const char *akce) -> QWidget * {
    for (int i = 0; i < d->TB_Karta->count(); ++i)
      if (d->TB_Karta->tabText(i) == titulek)
        d->TB_Karta->setCurrentIndex(i);
    hx::session::zpracujUdalosti();
    auto *a = d->findChild<QAction *>(QString::fromLatin1(akce));
    if (!a || !a->isEnabled())
      return nullptr;
    a->trigger();
    hx::session::zpracujUdalosti();
    return d;
  };
  const auto zadanka = [](const char *typ) -> QWidget * {
    auto *e = hx::desk::zadanky::VytvorEditorZadanky(QString::fromLatin1(typ));
    if (e)
      e->NovaZadanka({});
    return e;
  };
  const QDate vcera = QDate::currentDate().addDays(-1);
  const QString den = vcera.toString(QStringLiteral("dd.MM.yyyy"));
  const QDateTime vceraRano(vcera, QTime(7, 5));
  struct Pole {
    const char *okno, *box;
    std::function<QWidget *()> otevri;
    QString klavesy; // typed whole after a click into each part
    QString hodnota; // what the box then holds, as its window's save reads it
    const char *zpet = nullptr; // the action that leaves the page's edit afterwards
  };
  const Pole pole[] = {
      {"Dekurs", "E_DatDekurs", [&] { return naStrane(QStringLiteral("Dekurs"), "Act_Dekursy_Novy"); }, den,
       vcera.toString(QStringLiteral("d.M.yyyy"))},
      {"Dekurs", "E_CasDekurs", [d] { return static_cast<QWidget *>(d); }, QStringLiteral("07:05"), QStringLiteral("07:05"),
       "Act_Dekursy_Zpet"},
      {"Anamnéza", "E_DatAnamneza", [&] { return naStrane(QStringLiteral("Anamnéza"), "Act_Anamneza_Uprava"); },
       den + QStringLiteral(" 07:05"), vceraRano.toString(QStringLiteral("d.M.yyyy HH:mm")), "Act_Anamneza_Zpet"},
      {"Recepty", "E_DatRecept", [&] { return naStrane(QStringLiteral("Recepty"), "Act_Recepty_Novy"); }, den,
       vcera.toString(QStringLiteral("d.M.yyyy")), "Act_Recepty_Zpet"},
      {"Pojišťovna", "E_DatZad06", [&] { return naStrane(QStringLiteral("Pojišťovna"), "Act_Pojistovna_NovyDok06"); }, den, den},
      {"DESK16_TRANS", "E_DatZad", [&] { return zadanka("DESK16_TRANS"); }, den, vcera.toString(QStringLiteral("d.M.yyyy"))},
      {"DESK16_TRANS", "E_Den", [] { return hx::desk::zadanky::VytvorEditorZadanky(QStringLiteral("DESK16_TRANS")); }, den,
       vcera.toString(QStringLiteral("d.M.yyyy"))},
      {"DESK16_BAK1", "E_DatOdberu", [&] { return zadanka("DESK16_BAK1"); }, den, vcera.toString(QStringLiteral("d.M.yyyy"))},
      {"DESK16_BAK1", "E_CasOdberu", [] { return hx::desk::zadanky::VytvorEditorZadanky(QStringLiteral("DESK16_BAK1")); },
       QStringLiteral("07:05"), QStringLiteral("07:05")},
  };
  for (const Pole &p : pole) {
    SCOPED_TRACE(std::string(p.okno) + " " + p.box);
    QWidget *okno = p.otevri();
    ASSERT_NE(okno, nullptr);
    auto *w = okno->findChild<QWidget *>(QString::fromLatin1(p.box));
    ASSERT_NE(w, nullptr);
    auto *datum = qobject_cast<QDateTimeEdit *>(w);
    auto *edit = qobject_cast<QLineEdit *>(w);
    ASSERT_TRUE(datum || edit);
    const QString predvyplneno = hodnotaPole(w);
    ASSERT_FALSE(predvyplneno.isEmpty()) << "the box is prefilled";
    const QDateTime puvodniDatum = datum ? datum->dateTime() : QDateTime();
    const QString puvodniText = edit ? edit->text() : QString();
    const int casti = datum ? datum->sectionCount() : int(QString(puvodniText).split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts).size());
    for (int cast = 0; cast < casti; ++cast) {
      SCOPED_TRACE(cast);
      okno->window()->activateWindow();
      w->window()->setFocus();
      if (datum) {
        datum->setDateTime(puvodniDatum);
        hx::ui::testing::klikniNaCastData(datum, cast);
      } else {
        edit->setText(puvodniText);
        hx::ui::testing::klikniNaCastData(edit, cast);
      }
      ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
      QTest::keyClicks(QApplication::focusWidget(), p.klavesy);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(hodnotaPole(w).toStdString(), p.hodnota.toStdString()) << "prefilled " << predvyplneno.toStdString();
    }
    if (p.zpet)
      if (auto *a = d->findChild<QAction *>(QString::fromLatin1(p.zpet)); a && a->isEnabled())
        a->trigger();
    hx::session::zpracujUdalosti();
  }
  hx::desk::zadanky::UvolniEditoryZadanek(true);
}

} // namespace
