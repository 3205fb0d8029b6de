// The masks of the boxes, and typing into edits with an input mask, a validator, a date or a number, and the wheel
// over them: where a click puts the cursor, what typing there makes of the value, and a word when a character is
// refused.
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

constexpr const char *kMaska = "hx_maska";
constexpr const char *kMaskaLiteraly = "hx_maskaLiteraly";
constexpr const char *kMaskaPrazdny = "hx_maskaPrazdny";

// The mask of a masked edit as typing needs it. An edit masked past `NastavMasku` (none in the program) is read with
// the line edit's own blank, a space.
TMaska maskaEditu(const QLineEdit *edit) {
  if (std::optional<TMaska> m = MaskaPole(edit))
    return *m;
  return {edit->inputMask().section(QLatin1Char(';'), 0, 0), true, QLatin1Char(' ')};
}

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

constexpr const char *kFormatData = "hx_formatData";

// The part a letter of a date format stands for ("dd.MM.yyyy", "HH:mm").
std::optional<CastData> CastFormatu(QChar c) {
  static const QString kZnaky = QStringLiteral("dMyHhms");
  static constexpr CastData kCasti[] = {CastData::Den,    CastData::Mesic,  CastData::Rok,    CastData::Hodina,
                                        CastData::Hodina, CastData::Minuta, CastData::Sekunda};
  const qsizetype i = kZnaky.indexOf(c);
  return i < 0 ? std::nullopt : std::optional<CastData>(kCasti[i]);
}

// A date or time box: a date edit, or a line edit that holds its date as text in a format of its own. Typing works on
// the parts of either alike.
class PoleData {
public:
  // The box `o` is, or whose own line edit `o` is.
  static std::optional<PoleData> z(QObject *o) {
    if (auto *datum = qobject_cast<QDateTimeEdit *>(o))
      return PoleData(datum);
    auto *edit = qobject_cast<QLineEdit *>(o);
    if (!edit)
      return std::nullopt;
    if (auto *datum = qobject_cast<QDateTimeEdit *>(edit->parent()))
      return PoleData(datum);
    const QString format = edit->property(kFormatData).toString();
    if (format.isEmpty())
      return std::nullopt;
    return PoleData(edit, format);
  }

  QWidget *widget() const { return m_datum ? static_cast<QWidget *>(m_datum) : m_text; }
  bool jenCteni() const { return m_datum ? m_datum->isReadOnly() : m_text->isReadOnly(); }
  QString format() const { return m_datum ? m_datum->displayFormat() : m_format; }

  // The parts in the order shown; none when a part is not typed as digits (a month by name, AM/PM).
  std::optional<std::vector<CastData>> casti() const {
    const QString f = format();
    if (f.contains(QStringLiteral("MMM")) || f.contains(QStringLiteral("ddd")))
      return std::nullopt;
    std::vector<CastData> out;
    if (m_datum) {
      for (int i = 0; i < m_datum->sectionCount(); ++i) {
        const std::optional<CastData> cast = CastSekce(m_datum->sectionAt(i));
        if (!cast)
          return std::nullopt;
        out.push_back(*cast);
      }
      return out;
    }
    for (qsizetype i = 0; i < f.size(); ++i) {
      const std::optional<CastData> cast = CastFormatu(f.at(i));
      if (!cast)
        continue;
      if (i > 0 && f.at(i - 1) == f.at(i))
        continue;
      out.push_back(*cast);
    }
    if (out.empty() || f.contains(QLatin1String("ap"), Qt::CaseInsensitive))
      return std::nullopt;
    return out;
  }

  // The part the cursor stands in (the start of a selection): as many parts from the first as separators stand before it.
  int castKurzoru() const {
    if (m_datum) {
      for (int i = 0; i < m_datum->sectionCount(); ++i)
        if (m_datum->sectionAt(i) == m_datum->currentSection())
          return i;
      return 0;
    }
    const QString t = m_text->text();
    const int kde = std::min<int>(m_text->hasSelectedText() ? m_text->selectionStart() : m_text->cursorPosition(), int(t.size()));
    int cast = 0;
    for (int i = 0; i < kde; ++i)
      if (!t.at(i).isDigit() && i > 0 && t.at(i - 1).isDigit())
        ++cast;
    const std::optional<std::vector<CastData>> c = casti();
    return c ? std::min(cast, int(c->size()) - 1) : 0;
  }

  QDateTime hodnota() const {
    if (m_datum)
      return m_datum->dateTime();
    return QDateTime::fromString(m_text->text().trimmed(), m_format);
  }
  // An empty date edit shows no parts to click into; a line edit without a date it can read is empty too.
  bool prazdne() const {
    if (m_datum)
      return !m_datum->specialValueText().isEmpty() && m_datum->dateTime() == m_datum->minimumDateTime();
    return !hodnota().isValid();
  }
  QDateTime nejmene() const { return m_datum ? m_datum->minimumDateTime() : QDateTime(QDate(1, 1, 1), QTime(0, 0)); }
  QDateTime nejvice() const {
    return m_datum ? m_datum->maximumDateTime() : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
  }
  QString text() const { return m_datum ? QString() : m_text->text(); }

  // The value typed so far; the cursor stays behind part `cast`, where the next digit goes. A line edit takes it as
  // typed text, so that whoever follows its edits sees them.
  void nastav(const QDateTime &d, int cast) const {
    if (m_datum) {
      m_datum->setDateTime(d);
      m_datum->setCurrentSectionIndex(std::min(cast, m_datum->sectionCount() - 1));
      return;
    }
    prepis(d.toString(m_format));
    const QString t = m_text->text();
    int konec = 0, k = -1;
    for (int i = 0; i < t.size(); ++i)
      if (t.at(i).isDigit()) {
        if (i == 0 || !t.at(i - 1).isDigit())
          ++k;
        if (k == cast)
          konec = i + 1;
      }
    m_text->setCursorPosition(konec);
  }
  void obnov(const QDateTime &d, const QString &text) const {
    if (m_datum)
      m_datum->setDateTime(d);
    else if (m_text->text() != text)
      prepis(text);
  }

private:
  explicit PoleData(QDateTimeEdit *datum) : m_datum(datum) {}
  PoleData(QLineEdit *text, QString format) : m_text(text), m_format(std::move(format)) {}

  void prepis(const QString &text) const {
    m_text->selectAll();
    m_text->insert(text);
  }

  QDateTimeEdit *m_datum = nullptr;
  QLineEdit *m_text = nullptr;
  QString m_format;
};

// Typing into one date or time box, from the first key to the key, click or focus change that ends it.
struct PsaniData {
  QDateTime puvodni;      // the value before typing, kept when what is typed cannot be a date
  QString puvodniText;    // the text of a line edit before typing, kept alike
  QDateTime zaklad;       // where the parts not typed come from (today for an empty box)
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
      if (const std::optional<PoleData> datum = PoleData::z(o))
        ukonciPsani(*datum);
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
        kliknuti(o);
      break;
    case QEvent::FocusIn:
      o->setProperty(kPrvniKlavesa, true);
      if (const std::optional<PoleData> datum = PoleData::z(o); datum && datum->widget() == o)
        o->setProperty(kOdKliknuti, static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason);
      break;
    case QEvent::FocusOut:
      if (const std::optional<PoleData> datum = PoleData::z(o); datum && datum->widget() == o)
        ukonciPsani(*datum);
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

  void kliknuti(QObject *o) {
    if (const std::optional<PoleData> datum = PoleData::z(o)) {
      datum->widget()->setProperty(kOdKliknuti, true);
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
    if (const std::optional<PoleData> datum = PoleData::z(o); datum && datum->widget() == o)
      return klavesaData(*datum, e, znak);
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
      const QList<bool> mista = MistaMasky(maskaEditu(edit).qt);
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
    const QString maska = maskaEditu(edit).qt;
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

  bool klavesaData(const PoleData &datum, QKeyEvent *e, bool znak) {
    QWidget *w = datum.widget();
    const QChar c = znak ? e->text().at(0) : QChar();
    const bool psani = znak && (c.isDigit() || JeOddelovac(c));
    PsaniData *p = m_psani.contains(w) ? &m_psani[w] : nullptr;
    if (e->key() == Qt::Key_Backspace && p && !datum.jenCteni()) {
      p->psano.chop(1);
      if (p->psano.isEmpty()) {
        datum.obnov(p->puvodni, p->puvodniText);
        m_psani.remove(w);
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
    if (datum.jenCteni())
      return false;
    if (!p) {
      std::optional<PsaniData> novy = zacniPsani(datum);
      if (!novy)
        return false;
      p = &m_psani.insert(w, *novy).value();
      if (!w->property(kSledovano).toBool()) {
        w->setProperty(kSledovano, true);
        connect(w, &QObject::destroyed, this, [this, w] {
          m_psani.remove(w);
          m_zacatekCasti.remove(w);
        });
      }
    }
    const QString zkusmo = p->psano + c;
    // A whole date typed after a click into its month or year is read from the day on.
    if (!RozdelPsaniData(p->casti, zkusmo) && p->casti.size() < p->vsechnyCasti.size() &&
        RozdelPsaniData(p->vsechnyCasti, zkusmo)) {
      p->casti = p->vsechnyCasti;
      m_zacatekCasti[w] = 0;
    }
    if (!RozdelPsaniData(p->casti, zkusmo)) {
      QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())),
                         QStringLiteral("Znak „%1“ sem nepatří: datum a čas se píší jako %2.").arg(c, datum.format()), w);
      return true;
    }
    p->psano = zkusmo;
    prepocitej(datum, *p);
    return true;
  }

  std::optional<PsaniData> zacniPsani(const PoleData &datum) {
    const std::optional<std::vector<CastData>> casti = datum.casti();
    if (!casti)
      return std::nullopt; // a month by name, AM/PM: the toolkit's own typing
    PsaniData p;
    // An empty box shows no parts to click into: typing starts at the first.
    const bool prazdne = datum.prazdne();
    const int prvni = datum.widget()->property(kOdKliknuti).toBool() && !prazdne ? datum.castKurzoru() : 0;
    p.vsechnyCasti = *casti;
    p.casti.assign(casti->begin() + std::min<std::size_t>(std::size_t(prvni), casti->size()), casti->end());
    p.puvodni = datum.hodnota();
    p.puvodniText = datum.text();
    p.zaklad = prazdne ? QDateTime(QDate::currentDate(), QTime(0, 0)) : p.puvodni;
    m_zacatekCasti[datum.widget()] = prvni;
    return p;
  }

  void prepocitej(const PoleData &datum, PsaniData &p) {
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
    const bool vMezich = nove.isValid() && nove >= datum.nejmene() && nove <= datum.nejvice();
    p.platne = uplne && vMezich;
    if (!vMezich)
      return;
    // The cursor stays behind what has been typed, in the part the next digit goes to.
    const int zacatek = m_zacatekCasti.value(datum.widget());
    int cast = zacatek + int(hodnoty->size()) - 1;
    while (cast > zacatek && hodnoty->at(cast - zacatek).isEmpty())
      --cast;
    datum.nastav(nove, cast);
  }

  void ukonciPsani(const PoleData &datum) {
    QWidget *w = datum.widget();
    const auto it = m_psani.constFind(w);
    if (it == m_psani.constEnd())
      return;
    const PsaniData p = *it;
    m_psani.remove(w);
    w->setProperty(kOdKliknuti, false);
    if (p.platne)
      return;
    datum.obnov(p.puvodni, p.puvodniText);
    QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())),
                       QStringLiteral("„%1“ není platné datum, pole zůstává na původní hodnotě.").arg(p.psano), w);
  }

  QHash<QWidget *, PsaniData> m_psani;
  bool m_vkladani = false; // the keys of a whole value typed anew pass as they are
  QHash<QWidget *, int> m_zacatekCasti;
};

} // namespace

TMaska PrevedMasku(QStringView maska, bool velka) {
  // The first ";" not made a literal by a backslash ends the places; a field of one character follows each ";".
  qsizetype konec = maska.size();
  for (qsizetype i = 0; i < maska.size(); ++i) {
    if (maska.at(i) == u'\\') {
      ++i;
      continue;
    }
    if (maska.at(i) == u';') {
      konec = i;
      break;
    }
  }
  const QList<QStringView> pole = konec < maska.size() ? maska.mid(konec + 1).split(u';') : QList<QStringView>();
  TMaska out;
  out.literaly = pole.isEmpty() || pole.at(0) != u"0";
  out.prazdny = pole.size() < 2 ? QChar(u'_') : pole.at(1).isEmpty() ? QChar(u' ') : pole.at(1).at(0);
  if (velka)
    out.qt += u'>';
  const QStringView mista = maska.left(konec);
  // The characters the line edit reads as places or switches, which a literal of the mask must not be taken for.
  static const QString kZnakyQt = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;");
  const auto literal = [&out](QChar c) {
    if (kZnakyQt.contains(c))
      out.qt += u'\\';
    out.qt += c;
  };
  // The places and switches that have a twin, side by side; ":" and "/" are the Czech time and date separators.
  static const QString kMistaMasky = QStringLiteral("LlAaCc09#><");
  static const QString kMistaQt = QStringLiteral("AaNnXx90#><");
  static const QString kOddelovace = QStringLiteral(":/_");
  static const QString kOddelovaceQt = QStringLiteral(":. ");
  for (qsizetype i = 0; i < mista.size(); ++i) {
    const QChar c = mista.at(i);
    if (c == u'!')
      continue;
    if (c == u'<' && i + 1 < mista.size() && mista.at(i + 1) == u'>') {
      out.qt += u'!';
      ++i;
    } else if (const qsizetype k = kMistaMasky.indexOf(c); k >= 0) {
      out.qt += kMistaQt.at(k);
    } else if (const qsizetype o = kOddelovace.indexOf(c); o >= 0) {
      literal(kOddelovaceQt.at(o));
    } else if (c == u'\\') {
      if (i + 1 < mista.size())
        literal(mista.at(++i));
    } else {
      literal(c);
    }
  }
  return out;
}

void NastavMasku(QLineEdit *e, QStringView maska, bool velka) {
  if (maska.isEmpty()) {
    if (!e->inputMask().isEmpty())
      e->setInputMask(QString());
    for (const char *p : {kMaska, kMaskaLiteraly, kMaskaPrazdny})
      e->setProperty(p, QVariant());
    return;
  }
  const TMaska m = PrevedMasku(maska, velka);
  e->setProperty(kMaska, m.qt);
  e->setProperty(kMaskaLiteraly, m.literaly);
  e->setProperty(kMaskaPrazdny, QString(m.prazdny));
  e->setInputMask(m.qt + u';' + m.prazdny);
}

std::optional<TMaska> MaskaPole(const QLineEdit *e) {
  const QString qt = e->property(kMaska).toString();
  const QString prazdny = e->property(kMaskaPrazdny).toString();
  if (qt.isEmpty() || prazdny.size() != 1)
    return std::nullopt;
  // The mask is the edit's as long as the edit shows it: set again past this unit, the kept one no longer holds.
  const QString maska = e->inputMask();
  if (maska != qt && maska != qt + u';' + prazdny)
    return std::nullopt;
  return TMaska{qt, e->property(kMaskaLiteraly).toBool(), prazdny.at(0)};
}

QString HodnotaMasky(const QLineEdit *e) {
  if (e->inputMask().isEmpty())
    return e->text().trimmed();
  const std::optional<TMaska> m = MaskaPole(e);
  // A mask set past `NastavMasku`: the line edit's own text, which leaves its blanks out and keeps every literal.
  if (!m)
    return e->text().trimmed();
  const QList<bool> mista = MistaMasky(m->qt);
  const QString text = e->displayText();
  QString out;
  bool zadano = false;
  for (qsizetype i = 0; i < std::min(mista.size(), text.size()); ++i) {
    if (!mista.at(i)) {
      if (m->literaly)
        out += text.at(i);
    } else if (text.at(i) != m->prazdny) {
      out += text.at(i);
      zadano = true;
    }
  }
  return zadano ? out.trimmed() : QString();
}

void NastavPoleData(QLineEdit *e, const QString &format) { e->setProperty(kFormatData, format.isEmpty() ? QVariant() : QVariant(format)); }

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
  const TMaska maska = maskaEditu(edit);
  const QChar prazdny = maska.prazdny;
  const QString text = edit->displayText();
  QList<bool> vstupy = MistaMasky(maska.qt);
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
