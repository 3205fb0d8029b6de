// The form-type frames of a periodic check.
#include "desk/flow/ramy_prohlidek.h"

#include "core/data/parametry_formularu.h"
#include "ui/infra/VkEdit.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

/// The multi-line boxes of types 2 and 3 take no line break: Enter moves on.
const QStringList kViceradkova{QStringLiteral("vazneOnemocneni"), QStringLiteral("urazy"),
                                QStringLiteral("specializovanaPece"), QStringLiteral("doporuceni")};

// Gives the object name of a field's edit box by raising the first letter: "vyska" becomes
// "E_Vyska". The exception "tv" is needed because the rule would give "E_Tv".
QString nazevPrvku(const QString &pole) {
  if (pole == QLatin1String("tv"))
    return QStringLiteral("E_TV");
  return QStringLiteral("E_") + pole.left(1).toUpper() + pole.mid(1);
}

// The fields held as numbers. Every other field of a frame is read and written through a cast to
// QString, so a further numeric field has to be added both here and in mereni.
const QStringList kMereni{QStringLiteral("vyska"), QStringLiteral("vaha"), QStringLiteral("obvodHlavy"),
                          QStringLiteral("obvodHrudniku")};

// Zero stands for "not measured" and shows as an empty field. With `mist` 0 a whole number has no
// decimals and any other gets one: 110 gives "110", 110.5 gives "110,5". Otherwise the decimals
// are fixed: 3.25 with `mist` 3 gives "3,250".
QString cisloTextem(double v, int mist) {
  if (v == 0)
    return {};
  return mist == 0 && v == std::floor(v) ? QString::number(qint64(v)) : QLocale(QLocale::Czech).toString(v, 'f', mist == 0 ? 1 : mist);
}

// Takes a decimal comma or point. An empty or unreadable text gives 0, which cisloTextem shows as
// an empty field again.
double cisloZTextu(QString t) {
  t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

// Returns a pointer into `r`, so the same function serves reading and writing and the pointer
// lives only as long as the record. Any name not tested falls through to the chest measure;
// callers therefore check kMereni first.
double *mereni(TRec_Prohlidky &r, const QString &pole) {
  if (pole == QLatin1String("vyska"))
    return &r.vyska;
  if (pole == QLatin1String("vaha"))
    return &r.vaha;
  if (pole == QLatin1String("obvodHlavy"))
    return &r.obvodHlavy;
  return &r.obvodHrudniku;
}

} // namespace

// Builds the frame from the two field lists: the measurements, then the findings, then the text
// editor. A frame without findings gets a plain column; one with findings gets a splitter between
// the scrolled fields and the editor.
TRamTypuProhlidky::TRamTypuProhlidky(QWidget *parent, const QString &nazev, const QString &titulek,
                                     const QList<PolePopis> &mereniPole, const QList<PolePopis> &nalezy, bool gramy)
    : QWidget(parent), m_gramy(gramy) {
  // The object name is also the key under which FrameCreate and FrameDestroy keep the zoom and the
  // editor's height; changing it loses the stored values.
  setObjectName(nazev);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  if (!titulek.isEmpty()) {
    auto *t = new QLabel(titulek, this);
    t->setObjectName(QStringLiteral("L_Titulek"));
    t->setAlignment(Qt::AlignCenter);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    l->addWidget(t);
  }
  auto *horni = new QWidget(this);
  auto *g = new QGridLayout(horni);
  g->setContentsMargins(4, 4, 4, 4);
  int r = 0;
  int s = 0;
  // Two fields go on a row, each as a label and an edit box: `s` is 0 or 1 and gives columns 0 and
  // 1 or 2 and 3. The third field thus starts row 1 in column 0.
  const auto pridej = [&](const PolePopis &p) {
    const QString pole = QString::fromLatin1(p.pole);
    auto *e = new TVkEdit(horni);
    e->setObjectName(nazevPrvku(pole));
    if (!kMereni.contains(pole))
      e->setMaxLength(kViceradkova.contains(pole) ? 255 : 100);
    // The fields share the frame's width; a long finding scrolls inside its field.
    e->setMinimumWidth(60);
    // The key is the name of the record's field, by which the filling and reading methods find the
    // member.
    m_pole.insert(pole, e);
    g->addWidget(new QLabel(QString::fromUtf8(p.popisek), horni), r, s * 2);
    g->addWidget(e, r, s * 2 + 1);
    if (++s == 2) {
      s = 0;
      ++r;
    }
  };
  for (const PolePopis &p : mereniPole)
    pridej(p);
  // Findings start on a row of their own. With three measurements the third stands alone on row 1,
  // and the findings begin on row 2 instead of beside it.
  if (s) {
    s = 0;
    ++r;
  }
  for (const PolePopis &p : nalezy)
    pridej(p);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  P_RichView = new QWidget(this);
  P_RichView->setObjectName(QStringLiteral("P_RichView"));
  auto *rv = new QVBoxLayout(P_RichView);
  rv->setContentsMargins(0, 0, 0, 0);
  HX_FR_RichView = new THX_F_RichView(P_RichView);
  rv->addWidget(HX_FR_RichView);
  // No splitter is made here, so later code has to test m_delic before using it.
  if (nalezy.isEmpty()) {
    l->addWidget(horni);
    l->addWidget(P_RichView, 1);
    return;
  }
  auto *svitek = new QScrollArea(this);
  svitek->setObjectName(QStringLiteral("SB_Pole"));
  svitek->setWidgetResizable(true);
  // Without a horizontal bar the fields have to fit the width, which their small minimum width
  // allows.
  svitek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  svitek->setWidget(horni);
  m_delic = new QSplitter(Qt::Vertical, this);
  m_delic->setChildrenCollapsible(false);
  m_delic->addWidget(svitek);
  m_delic->addWidget(P_RichView);
  l->addWidget(m_delic, 1);
  // Only the frame with `gramy` remembers the editor's height. It is kept as a percentage of the
  // whole frame, title included: 300 of 1000 pixels is 30.
  if (m_gramy)
    connect(m_delic, &QSplitter::splitterMoved, this, [this] {
      if (height() > 0)
        RichView_HeightProc = double(P_RichView->height()) / double(height()) * 100;
    });
}

TRamTypuProhlidky::~TRamTypuProhlidky() = default;

// Names the editor, starts it and reads the stored settings. The height is only read here;
// NastavAktRezim_TypFormulareProhlidky applies it, because the frame may not have its size yet.
void TRamTypuProhlidky::FrameCreate(QWidget *Form) {
  // The editor's own settings stay apart per form type and host window.
  HX_FR_RichView->setObjectName((Form ? Form->objectName() : QString()) + QLatin1Char('_') + objectName() +
                                QStringLiteral("_HX_FR_RichView"));
  HX_FR_RichView->FrameCreate(Form);
  HX_FR_RichView->FrameResize();
  if (m_gramy) {
    TRec_Params p{objectName(), QStringLiteral("RichView_HeightProc"), {}};
    if (NactiParametr(p) && !p.paramValue.isEmpty()) {
      // FrameDestroy writes the percentage with a Czech decimal comma, such as "33,33", which
      // cisloZTextu accepts.
      RichView_HeightProc = cisloZTextu(p.paramValue);
      m_vyskaUlozena = true;
    }
  }
  TRec_Params z{objectName(), QStringLiteral("Text_Zoom"), {}};
  const int zoom = NactiParametr(z) ? z.paramValue.toInt() : 100;
  // An unreadable stored zoom turns into 0, falls outside the range and leaves the editor's zoom
  // alone.
  if (zoom >= 25 && zoom <= 1000)
    HX_FR_RichView->ParentObjectNastavZoom(zoom);
}

// The settings are stored first, because the zoom is asked of the editor, which is closed at the
// end.
void TRamTypuProhlidky::FrameDestroy() {
  UlozParametr(TRec_Params{objectName(), QStringLiteral("Text_Zoom"), QString::number(HX_FR_RichView->AktualniZoom())});
  if (m_gramy)
    UlozParametr(TRec_Params{objectName(), QStringLiteral("RichView_HeightProc"),
                             QLocale(QLocale::Czech).toString(RichView_HeightProc, 'f', 2)});
  HX_FR_RichView->hide();
  HX_FR_RichView->FrameDestroy();
}

void TRamTypuProhlidky::NastavAktRezim_TypFormulareProhlidky(TAktRezimProhlidek rezim) {
  const bool uprava = rezim == RezimUpravaProhlidky;
  for (QLineEdit *e : m_pole)
    static_cast<TVkEdit *>(e)->setCteni(!uprava);
  HX_FR_RichView->RichViewEdit->setReadOnly(!uprava);
  // A stored height applies once the frame has its size.
  if (m_gramy && m_vyskaUlozena && m_delic && height() > 0) {
    // The lower part is the editor: a height of 600 with 25 percent gives it 150 and leaves 450 to
    // the fields.
    const int dolni = int(std::lround(height() / 100.0 * RichView_HeightProc));
    m_delic->setSizes({height() - dolni, dolni});
    // Applied once, so a later change of mode does not undo the user's dragging. While the frame
    // has no height the flag stays set and the next change of mode tries again.
    m_vyskaUlozena = false;
  }
}

void TRamTypuProhlidky::NaplnPole_Prohlidky_TypFormulareProhlidky(const TRec_Prohlidky &rec) {
  // mereni wants a record it could change, hence the copy; the original stays untouched.
  TRec_Prohlidky r = rec;
  for (auto it = m_pole.begin(); it != m_pole.end(); ++it) {
    const QString &pole = it.key();
    if (kMereni.contains(pole)) {
      const double v = *mereni(r, pole);
      // Weight is the one measurement with its own format: the frame with `gramy` switches between
      // grams and kilograms, the others show three decimals, so 12.5 reads "12,500".
      it.value()->setText(pole == QLatin1String("vaha") ? (m_gramy ? THX_F_DESK0F_002::VahaTextem(v) : cisloTextem(v, 3))
                                                        : cisloTextem(v, 0));
      continue;
    }
    // The member is found by name in the record's description. A name in a frame's list that
    // matches no record field leaves its box empty here and is not saved by the reading method.
    for (const hx::data::FieldInfo &f : TRec_Prohlidky::recordInfo())
      if (QLatin1String(f.name) == pole)
        it.value()->setText(*static_cast<const QString *>(f.constMember(&rec)));
  }
  if (rec.zaznam.isEmpty())
    HX_FR_RichView->SetContentPlainText(QString());
  else
    HX_FR_RichView->SetContent(rec.zaznam);
}

// The reverse of the filling, with the same choice of weight format; the two must stay paired, or
// a weight in grams would be stored as kilograms. Members without a box in this frame keep the
// value they had in `rec`.
void TRamTypuProhlidky::NaplnVetu_Prohlidky_TypFormulareProhlidky(TRec_Prohlidky &rec) const {
  for (auto it = m_pole.begin(); it != m_pole.end(); ++it) {
    const QString &pole = it.key();
    if (kMereni.contains(pole)) {
      *mereni(rec, pole) = pole == QLatin1String("vaha") && m_gramy ? THX_F_DESK0F_002::VahaZTextu(it.value()->text())
                                                                    : cisloZTextu(it.value()->text());
      continue;
    }
    for (const hx::data::FieldInfo &f : TRec_Prohlidky::recordInfo())
      if (QLatin1String(f.name) == pole)
        *static_cast<QString *>(f.member(&rec)) = it.value()->text().trimmed();
  }
  // An empty editor is stored as an empty string and not as the markup of an empty document; the
  // filling method tests for just that.
  rec.zaznam = HX_FR_RichView->RichViewEdit->document()->isEmpty() ? QString() : HX_FR_RichView->GetContent();
}

void TRamTypuProhlidky::AktivaceProhlidky_TypFormulareProhlidky() { HX_FR_RichView->AktivaceRichView(); }
void TRamTypuProhlidky::DeaktivaceProhlidky_TypFormulareProhlidky() { HX_FR_RichView->DeaktivaceRichView(); }
void TRamTypuProhlidky::UmozniZakazFunkce_TypFormulareProhlidky() {
  // The editor is told whether it has the focus at this moment, so the call has to be repeated
  // when the focus moves.
  HX_FR_RichView->UmozniZakazFunkce(HX_FR_RichView->RichViewEdit->hasFocus());
}
void TRamTypuProhlidky::OpravaProhlidky_TypFormulareProhlidky() { HX_FR_RichView->RichViewEdit->setFocus(); }

// --- the three frames

#define HX_SPOLECNE_NALEZY                                                                                         \
  {"kuze", "Kůže:"}, {"zrakOstr", "Zrak - ostrost:"}, {"zrakStrab", "Strabismus:"}, {"sluch", "Sluch:"},          \
      {"rec", "Řeč:"}, {"chrup", "Chrup:"}, {"stitnaZlaza", "Štítná žláza:"}, {"sliznice", "Sliznice:"},           \
      {"nosohltan", "Nosohltan:"}, {"lymfatickeUzliny", "Lymfatické uzliny:"}, {"vrozeneVady", "Vrozené vady:"},   \
      {"koncetiny", "Končetiny:"}, {"kostra", "Kostra:"}, {"svalstvo", "Svalstvo:"}, {"pater", "Páteř:"},          \
      {"drzeniTela", "Držení těla:"}, {"ortopedickeVady", "Ortopedické vady:"}, {"srdce", "Srdce:"},               \
      {"tlak", "Tlak:"}, {"plice", "Plíce:"}, {"puls", "Puls:"}, {"bricho", "Břicho:"}, {"ledviny", "Ledviny:"},   \
      {"jatra", "Játra:"}, {"slezina", "Slezina:"}, {"neurologVys", "Neurolog vyš.:"}, {"PMVyvoj", "PM Vývoj:"},   \
      {"cistota", "Enuresa:"}, {"lateralita", "Lateralita:"}, {"pohlavniVyvoj", "Pohlavní vývoj:"},                \
      {"moc", "Moč:"}, {"vazneOnemocneni", "Vážné nemoci:"}, {"urazy", "Úrazy:"}

// The shortest form: with no findings the base lays the measurements straight above the editor,
// which gets the remaining height.
THX_F_DESK0F_001::THX_F_DESK0F_001(QWidget *parent)
    : TRamTypuProhlidky(parent, QStringLiteral("HX_F_DESK0F_001"), {},
                        {{"vyska", "Výška (cm):"},
                         {"vaha", "Váha (kg):"},
                         {"obvodHlavy", "Obvod hlavy (cm):"},
                         {"obvodHrudniku", "Obvod hrudníku (cm):"}},
                        {}, false) {}

// The only frame with `gramy` on, hence the weight label without a unit. The names in the list
// have to match the fields of TRec_Prohlidky exactly, while the labels are free.
THX_F_DESK0F_002::THX_F_DESK0F_002(QWidget *parent)
    : TRamTypuProhlidky(parent, QStringLiteral("HX_F_DESK0F_002"), QStringLiteral("PŘEDŠKOLNÍ PROHLÍDKA"),
                        {{"vyska", "Výška (cm):"}, {"vaha", "Váha:"}, {"obvodHlavy", "Obvod hlavy (cm):"}},
                        {{"skola", "Škola:"},
                         {"trida", "Třída:"},
                         {"tv", "TV:"},
                         {"velkaFontanela", "VF:"},
                         {"pupecnik", "Pupečník:"},
                         {"skolniZralost", "Školní zralost:"},
                         {"stavVyzivy", "Stav výživy:"},
                         HX_SPOLECNE_NALEZY,
                         {"lecebny", "Léčebny:"},
                         {"rodinneProstredi", "Rodinné prostředí:"},
                         {"posudkoveRizeni", "Posudkové řízení:"},
                         {"specializovanaPece", "Spec. péče:"},
                         {"doporuceni", "Doporučení:"}},
                        true) {}

QString THX_F_DESK0F_002::VahaTextem(double vaha) {
  if (vaha == 0)
    return {};
  // Below 10 kg the weight shows in whole grams: 3.25 gives "3250". From 10 kg up it shows in
  // kilograms without trailing zeros: 12.5 gives "12,5".
  if (vaha < 10)
    return QString::number(qint64(std::lround(vaha * 1000)));
  return QLocale(QLocale::Czech).toString(vaha, 'g', 15);
}

double THX_F_DESK0F_002::VahaZTextu(const QString &text) {
  const double v = cisloZTextu(text);
  // The unit is told from the size alone: above 99 the number is taken as grams, so "3250" gives
  // 3.25, while "12,5" and "99" stay kilograms.
  return v > 99 ? v / 1000 : v;
}

// Weight is always in kilograms here. The field `lecebny` is shared with the preschool frame and
// differs only in its label.
THX_F_DESK0F_003::THX_F_DESK0F_003(QWidget *parent)
    : TRamTypuProhlidky(parent, QStringLiteral("HX_F_DESK0F_003"), QStringLiteral("ŠKOLNÍ PROHLÍDKA"),
                        {{"vyska", "Výška (cm):"}, {"vaha", "Váha (kg):"}},
                        {{"skola", "Škola:"},
                         {"trida", "Třída:"},
                         {"tv", "TV:"},
                         {"prospech", "Prospěch:"},
                         HX_SPOLECNE_NALEZY,
                         {"lecebny", "Lázně:"},
                         {"rodinneProstredi", "Rodinné prostředí:"},
                         {"posudkoveRizeni", "Posudkové řízení:"},
                         {"specializovanaPece", "Spec. péče:"},
                         {"doporuceni", "Doporučení:"}},
                        false) {}

namespace hx::objednavky {

// The frame belongs to `rodic` as its Qt parent. A type outside the three numbers gives a null
// pointer, which the caller has to test.
TRamTypuProhlidky *VytvorRamProhlidky(const QUuid &typ, QWidget *rodic) {
  switch (CisloTypuFormulare(typ)) {
  case 1:
    return new THX_F_DESK0F_001(rodic);
  case 2:
    return new THX_F_DESK0F_002(rodic);
  case 3:
    return new THX_F_DESK0F_003(rodic);
  default:
    return nullptr;
  }
}

} // namespace hx::objednavky
