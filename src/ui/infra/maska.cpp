// Typing into edits with an input mask, a validator, a date or a number, and the wheel over them: where
// a click puts the cursor, what typing there makes of the value, and a word when a character is refused.
#include "ui/infra/maska.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

namespace hx::ui {

namespace {

// The characters of a mask that stand for a typed character; the rest of the mask are separators
// (a backslash makes the next character a separator), and ">", "<", "!" take no place.
bool JeZnakVstupu(QChar c) { return QStringLiteral("AaNnXx90DdHhBb#").contains(c); }

// What separates the parts of a typed date or time.
bool JeOddelovac(QChar c) { return QStringLiteral(".,/-: ").contains(c); }

int DelkaCasti(CastData c) { return c == CastData::Rok ? 4 : 2; }

// The highest first digit a longer value of the part can start with: a day "4" is the 4th.
QChar NejvyssiPrvniCislice(CastData c) {
  switch (c) {
  case CastData::Den:
    return QLatin1Char('3');
  case CastData::Mesic:
    return QLatin1Char('1');
  case CastData::Hodina:
    return QLatin1Char('2');
  case CastData::Minuta:
  case CastData::Sekunda:
    return QLatin1Char('5');
  case CastData::Rok:
    break;
  }
  return QLatin1Char('9');
}

int NejvyssiHodnota(CastData c) {
  switch (c) {
  case CastData::Den:
    return 31;
  case CastData::Mesic:
    return 12;
  case CastData::Hodina:
    return 23;
  case CastData::Minuta:
  case CastData::Sekunda:
    return 59;
  case CastData::Rok:
    break;
  }
  return 9999;
}

bool MuzeBytNula(CastData c) { return c == CastData::Hodina || c == CastData::Minuta || c == CastData::Sekunda; }

// A year typed with one or two digits: this century unless that is more than ten years ahead.
int RokZeZkratky(int rok) {
  const int ted = QDate::currentDate().year();
  const int vtomto = ted / 100 * 100 + rok;
  return vtomto > ted + 10 ? vtomto - 100 : vtomto;
}

std::optional<CastData> CastSekce(QDateTimeEdit::Section s) {
  switch (s) {
  case QDateTimeEdit::DaySection:
    return CastData::Den;
  case QDateTimeEdit::MonthSection:
    return CastData::Mesic;
  case QDateTimeEdit::YearSection:
    return CastData::Rok;
  case QDateTimeEdit::HourSection:
    return CastData::Hodina;
  case QDateTimeEdit::MinuteSection:
    return CastData::Minuta;
  case QDateTimeEdit::SecondSection:
    return CastData::Sekunda;
  default:
    return std::nullopt;
  }
}

// Typing into one date or time edit, from the first key to the key, click or focus change that ends it.
struct PsaniData {
  QDateTime puvodni;      // the value before typing, kept when what is typed cannot be a date
  QDateTime zaklad;       // where the parts not typed come from (today for an empty edit)
  std::vector<CastData> casti; // the parts from the one typing began in
  std::vector<CastData> vsechnyCasti;
  QString psano;
  bool platne = true;     // the parts typed so far make a date
};

class PsaniDoPoli : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    switch (e->type()) {
    case QEvent::Polish:
      nastavZamereni(o);
      break;
    case QEvent::Wheel:
      return kolecko(o, e);
    case QEvent::MouseButtonPress:
      if (auto *datum = editData(o))
        ukonciPsani(datum);
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
        kliknuti(o);
      break;
    case QEvent::FocusIn:
      o->setProperty(kPrvniKlavesa, true);
      if (auto *datum = qobject_cast<QDateTimeEdit *>(o))
        datum->setProperty(kOdKliknuti, static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason);
      break;
    case QEvent::FocusOut:
      if (auto *datum = qobject_cast<QDateTimeEdit *>(o))
        ukonciPsani(datum);
      break;
    case QEvent::ShortcutOverride:
      // Escape in an open list, completion or calendar closes only that: no key of the window behind it (its
      // close, its Zpět) acts on it. The popup gets the key as it would without shortcuts.
      if (static_cast<QKeyEvent *>(e)->matches(QKeySequence::Cancel) && QApplication::activePopupWidget()) {
        e->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      return klavesa(o, static_cast<QKeyEvent *>(e));
    default:
      break;
    }
    return false;
  }

private:
  static constexpr const char *kPrvniKlavesa = "hx_prvniKlavesa";
  static constexpr const char *kOdKliknuti = "hx_psaniOdKliknuti";
  static constexpr const char *kSledovano = "hx_psaniSledovano";
  static constexpr const char *kPsanoMasky = "hx_psanoMasky";

  // A number, a date or a list takes the focus by a click or a key, never by the wheel, so that the
  // wheel over a form scrolls it instead of changing the field under the pointer.
  static void nastavZamereni(QObject *o) {
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || (!qobject_cast<QAbstractSpinBox *>(o) && !qobject_cast<QComboBox *>(o)))
      return;
    if (w->focusPolicy() == Qt::WheelFocus)
      w->setFocusPolicy(Qt::StrongFocus);
  }

  static bool kolecko(QObject *o, QEvent *e) {
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || (!qobject_cast<QAbstractSpinBox *>(o) && !qobject_cast<QComboBox *>(o)) || w->hasFocus())
      return false;
    // Not taken here: the toolkit hands it on to the scrolled form around the field.
    e->ignore();
    return true;
  }

  static QDateTimeEdit *editData(QObject *o) {
    if (auto *datum = qobject_cast<QDateTimeEdit *>(o))
      return datum;
    auto *edit = qobject_cast<QLineEdit *>(o);
    return edit ? qobject_cast<QDateTimeEdit *>(edit->parent()) : nullptr;
  }

  void kliknuti(QObject *o) {
    if (QDateTimeEdit *datum = editData(o)) {
      datum->setProperty(kOdKliknuti, true);
      return;
    }
    auto *edit = qobject_cast<QLineEdit *>(o);
    if (!edit) {
      if (qobject_cast<QAbstractSpinBox *>(o))
        o->setProperty(kPrvniKlavesa, true);
      return;
    }
    edit->setProperty(kPrvniKlavesa, true);
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(edit->parent()))
      spin->setProperty(kPrvniKlavesa, true);
    if (edit->inputMask().isEmpty() || edit->hasSelectedText())
      return;
    const int konec = KonecZadaneCastiMasky(edit);
    if (edit->cursorPosition() > konec)
      edit->setCursorPosition(konec);
  }

  bool klavesa(QObject *o, QKeyEvent *e) {
    const bool prvni = o->property(kPrvniKlavesa).toBool();
    const bool znak = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                      !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (auto *datum = qobject_cast<QDateTimeEdit *>(o))
      return klavesaData(datum, e, znak);
    o->setProperty(kPrvniKlavesa, false);
    if (m_vkladani)
      return false;
    if (auto *edit = qobject_cast<QLineEdit *>(o); edit && znak)
      ohlasPlnePole(edit);
    if (auto *edit = qobject_cast<QLineEdit *>(o); edit && !edit->inputMask().isEmpty() && !edit->isReadOnly()) {
      // What is typed since the click or the focus; a key that moves or deletes starts it again.
      const QString psano = (prvni ? QString() : edit->property(kPsanoMasky).toString()) + (znak ? e->text().left(1) : QString());
      edit->setProperty(kPsanoMasky, znak ? psano : QString());
      if (znak && vyplniMasku(edit, psano))
        return true;
    }
    if (!prvni || !znak)
      return false;
    if (auto *edit = qobject_cast<QLineEdit *>(o); edit && !edit->inputMask().isEmpty() && !edit->isReadOnly() &&
                                                    !edit->hasSelectedText()) {
      // A field full to its end (a time loaded as "00:00", the cursor behind it) would drop every key:
      // what is typed now is the field's new value.
      // An empty field filled by the program leaves the cursor behind its blanks just the same.
      const QList<bool> mista = MistaMasky(edit->inputMask().section(QLatin1Char(';'), 0, 0));
      bool mistoZa = false;
      for (qsizetype i = edit->cursorPosition(); i < mista.size() && !mistoZa; ++i)
        mistoZa = mista.at(i);
      if (!mistoZa)
        edit->selectAll();
      return false;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(o); spin && !spin->isReadOnly() && e->text().at(0).isDigit()) {
      // A zero nobody typed is a placeholder: "50" typed in front of it is 50 minutes, not 500.
      const QString cislo = spin->text().trimmed();
      static const QRegularExpression nula(QStringLiteral("^\\D*0+([,.]0*)?\\D*$"));
      if (nula.match(cislo).hasMatch())
        spin->selectAll();
    }
    return false;
  }

  // A field filled to its length drops a key typed into it; the user is told, not left to find the key missing.
  static void ohlasPlnePole(QLineEdit *edit) {
    const int delka = edit->maxLength();
    if (edit->isReadOnly() || !edit->inputMask().isEmpty() || edit->hasSelectedText() || delka >= 32767 ||
        edit->text().size() < delka)
      return;
    const QString znaku = delka == 1 ? QStringLiteral("znak") : delka <= 4 ? QStringLiteral("znaky") : QStringLiteral("znaků");
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                       QStringLiteral("Pole je plné (nejvýše %1 %2), další znak se do něj nevejde. Označte text, který "
                                      "má psaní nahradit.")
                           .arg(delka)
                           .arg(znaku),
                       edit);
  }

  // A whole value typed after a click (as many letters and digits as the mask has places, "08:00" into a
  // time) is the field's value wherever the click put the cursor: typed over from the click on, it would
  // land shifted ("00:08"). The keys are typed anew into the emptied field, as the user typed them.
  bool vyplniMasku(QLineEdit *edit, const QString &psano) {
    const QString maska = edit->inputMask().section(QLatin1Char(';'), 0, 0);
    int mist = 0;
    for (qsizetype i = 0; i < maska.size(); ++i) {
      if (maska.at(i) == QLatin1Char('\\')) {
        ++i;
        continue;
      }
      mist += JeZnakVstupu(maska.at(i)) ? 1 : 0;
    }
    QString znaky;
    for (QChar c : psano) {
      if (c.isLetterOrNumber())
        znaky += c;
      else if (!maska.contains(c) && !JeOddelovac(c))
        return false;
    }
    if (znaky.size() != mist)
      return false;
    edit->setProperty(kPsanoMasky, QString());
    m_vkladani = true;
    edit->selectAll();
    for (QChar c : znaky) {
      const QChar k = c.toUpper();
      QKeyEvent stisk(QEvent::KeyPress, k.unicode() < 0x80 ? k.unicode() : int(Qt::Key_unknown), Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(edit, &stisk);
    }
    m_vkladani = false;
    return true;
  }

  bool klavesaData(QDateTimeEdit *datum, QKeyEvent *e, bool znak) {
    const QChar c = znak ? e->text().at(0) : QChar();
    const bool psani = znak && (c.isDigit() || JeOddelovac(c));
    PsaniData *p = m_psani.contains(datum) ? &m_psani[datum] : nullptr;
    if (e->key() == Qt::Key_Backspace && p && !datum->isReadOnly()) {
      p->psano.chop(1);
      if (p->psano.isEmpty()) {
        datum->setDateTime(p->puvodni);
        m_psani.remove(datum);
        return true;
      }
      prepocitej(datum, *p);
      return true;
    }
    if (!psani) {
      if (!znak)
        ukonciPsani(datum);
      return false;
    }
    if (datum->isReadOnly())
      return false;
    if (!p) {
      std::optional<PsaniData> novy = zacniPsani(datum);
      if (!novy)
        return false;
      p = &m_psani.insert(datum, *novy).value();
      if (!datum->property(kSledovano).toBool()) {
        datum->setProperty(kSledovano, true);
        connect(datum, &QObject::destroyed, this, [this, datum] {
          m_psani.remove(datum);
          m_zacatekCasti.remove(datum);
        });
      }
    }
    const QString zkusmo = p->psano + c;
    // A whole date typed after a click into its month or year is read from the day on.
    if (!RozdelPsaniData(p->casti, zkusmo) && p->casti.size() < p->vsechnyCasti.size() &&
        RozdelPsaniData(p->vsechnyCasti, zkusmo)) {
      p->casti = p->vsechnyCasti;
      m_zacatekCasti[datum] = 0;
    }
    if (!RozdelPsaniData(p->casti, zkusmo)) {
      QToolTip::showText(datum->mapToGlobal(QPoint(0, datum->height())),
                         QStringLiteral("Znak „%1“ sem nepatří: datum a čas se píší jako %2.").arg(c, datum->displayFormat()),
                         datum);
      return true;
    }
    p->psano = zkusmo;
    prepocitej(datum, *p);
    return true;
  }

  std::optional<PsaniData> zacniPsani(QDateTimeEdit *datum) {
    PsaniData p;
    int prvni = 0;
    // An empty edit shows no parts to click into: typing starts at the first.
    const bool prazdne = !datum->specialValueText().isEmpty() && datum->dateTime() == datum->minimumDateTime();
    if (datum->property(kOdKliknuti).toBool() && !prazdne)
      for (int i = 0; i < datum->sectionCount(); ++i)
        if (datum->sectionAt(i) == datum->currentSection())
          prvni = i;
    for (int i = 0; i < datum->sectionCount(); ++i) {
      const std::optional<CastData> cast = CastSekce(datum->sectionAt(i));
      if (!cast)
        return std::nullopt; // a month by name, AM/PM: the toolkit's own typing
      if (i >= prvni)
        p.casti.push_back(*cast);
      p.vsechnyCasti.push_back(*cast);
    }
    // A month shown by name is one section of its own text: only numeric formats are typed here.
    if (datum->displayFormat().contains(QStringLiteral("MMM")) || datum->displayFormat().contains(QStringLiteral("ddd")))
      return std::nullopt;
    p.puvodni = datum->dateTime();
    p.zaklad = p.puvodni;
    if (prazdne)
      p.zaklad = QDateTime(QDate::currentDate(), QTime(0, 0));
    m_zacatekCasti[datum] = prvni;
    return p;
  }

  void prepocitej(QDateTimeEdit *datum, PsaniData &p) {
    const std::optional<QStringList> hodnoty = RozdelPsaniData(p.casti, p.psano);
    if (!hodnoty)
      return;
    QDate d = p.zaklad.date();
    QTime t = p.zaklad.time();
    int den = d.day(), mesic = d.month(), rok = d.year(), hod = t.hour(), min = t.minute(), sek = t.second();
    bool uplne = true;
    for (std::size_t i = 0; i < p.casti.size(); ++i) {
      const QString &h = hodnoty->at(qsizetype(i));
      if (h.isEmpty())
        continue;
      const int v = h.toInt();
      switch (p.casti[i]) {
      case CastData::Den:
        den = v;
        break;
      case CastData::Mesic:
        mesic = v;
        break;
      case CastData::Rok:
        if (h.size() == 3)
          uplne = false;
        else
          rok = h.size() <= 2 ? RokZeZkratky(v) : v;
        break;
      case CastData::Hodina:
        hod = v;
        break;
      case CastData::Minuta:
        min = v;
        break;
      case CastData::Sekunda:
        sek = v;
        break;
      }
    }
    const QDateTime nove(QDate(rok, mesic, den), QTime(hod, min, sek));
    p.platne = uplne && nove.isValid() && nove >= datum->minimumDateTime() && nove <= datum->maximumDateTime();
    if (!nove.isValid() || nove < datum->minimumDateTime() || nove > datum->maximumDateTime())
      return;
    datum->setDateTime(nove);
    // The cursor stays behind what has been typed, in the part the next digit goes to.
    int cast = m_zacatekCasti.value(datum) + int(hodnoty->size()) - 1;
    while (cast > m_zacatekCasti.value(datum) && hodnoty->at(cast - m_zacatekCasti.value(datum)).isEmpty())
      --cast;
    datum->setCurrentSectionIndex(std::min(cast, datum->sectionCount() - 1));
  }

  void ukonciPsani(QDateTimeEdit *datum) {
    const auto it = m_psani.constFind(datum);
    if (it == m_psani.constEnd())
      return;
    const PsaniData p = *it;
    m_psani.remove(datum);
    datum->setProperty(kOdKliknuti, false);
    if (p.platne)
      return;
    datum->setDateTime(p.puvodni);
    QToolTip::showText(datum->mapToGlobal(QPoint(0, datum->height())),
                       QStringLiteral("„%1“ není platné datum, pole zůstává na původní hodnotě.").arg(p.psano), datum);
  }

  QHash<QDateTimeEdit *, PsaniData> m_psani;
  bool m_vkladani = false; // the keys of a whole value typed anew pass as they are
  QHash<QDateTimeEdit *, int> m_zacatekCasti;
};

} // namespace

QList<bool> MistaMasky(const QString &maska) {
  QList<bool> mista;
  for (qsizetype i = 0; i < maska.size(); ++i) {
    const QChar m = maska.at(i);
    // The case and blank switches take no place of the field.
    if (m == QLatin1Char('>') || m == QLatin1Char('<') || m == QLatin1Char('!'))
      continue;
    if (m == QLatin1Char('\\') && i + 1 < maska.size()) {
      ++i;
      mista << false;
      continue;
    }
    mista << JeZnakVstupu(m);
  }
  return mista;
}

int KonecZadaneCastiMasky(const QLineEdit *edit) {
  QString maska = edit->inputMask();
  QChar prazdny = QLatin1Char(' ');
  if (const qsizetype strednik = maska.lastIndexOf(QLatin1Char(';')); strednik >= 0 && strednik + 1 < maska.size()) {
    prazdny = maska.at(strednik + 1);
    maska.truncate(strednik);
  }
  const QString text = edit->displayText();
  QList<bool> vstupy = MistaMasky(maska);
  if (vstupy.size() > text.size())
    vstupy.resize(text.size());
  int konec = 0;
  for (qsizetype i = 0; i < vstupy.size(); ++i)
    if (vstupy.at(i) && text.at(i) != prazdny)
      konec = int(i) + 1;
  // The cursor cannot stand on a separator: the next character goes to the next place after it.
  while (konec < vstupy.size() && !vstupy.at(konec))
    ++konec;
  return konec;
}

std::optional<QStringList> RozdelPsaniData(const std::vector<CastData> &casti, const QString &psano) {
  QStringList hodnoty(qsizetype(casti.size()));
  std::size_t k = 0;
  bool uzavrena = false;
  for (const QChar c : psano) {
    if (!c.isDigit()) {
      // A separator closes the part typed so far; before the part's first digit it says nothing.
      if (!JeOddelovac(c))
        return std::nullopt;
      if (k < casti.size() && !hodnoty[qsizetype(k)].isEmpty())
        uzavrena = true;
      continue;
    }
    if (uzavrena) {
      ++k;
      uzavrena = false;
    }
    if (k >= casti.size())
      return std::nullopt;
    QString &h = hodnoty[qsizetype(k)];
    h += c;
    const CastData cast = casti[k];
    if (h.toInt() > NejvyssiHodnota(cast) || (h.size() == DelkaCasti(cast) && h.toInt() == 0 && !MuzeBytNula(cast)))
      return std::nullopt;
    if (h.size() >= DelkaCasti(cast) || (h.size() == 1 && c > NejvyssiPrvniCislice(cast)))
      uzavrena = true;
  }
  return hodnoty;
}

void NastavPsaniDoPoli() {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || app->property("hx_psaniDoPoli").toBool())
    return;
  app->setProperty("hx_psaniDoPoli", true);
  app->installEventFilter(new PsaniDoPoli(app));
}

void OhlasOdmitnuteZnaky(QLineEdit *edit, const QString &text) {
  QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, text] {
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
  });
}

} // namespace hx::ui
