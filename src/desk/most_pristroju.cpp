// The hand-over of the desk's patient to the ECG and dental imaging programs.
#include "desk/most_pristroju.h"

#include "desk/sluzby_desky.h"
#include "platform/system.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QSaveFile>

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>

namespace hx::desk {

namespace {

// Passes the desk's patient to external ECG and dental imaging programs by the route the
// configured type needs: a command line, a written file, a loaded shared library or an automation
// object. RegistrujMostPristroju fills the desk services with lambdas that read the configuration
// at each call and lead to SpustVysetreniEKG or SpustVysetreniRVG, which picks the route. The
// builders of parameters and documents work from their arguments alone, while the launchers do the
// input and output and report failures in a box. What outlives a call is the libraries held by
// mostPlanmeca, released through ukonciVysetreni, and the replaceable factory
// tovarnaAutomatizaceRVG.
const QString Q = QStringLiteral("\"");

// The product names in the order of the configured type; caption and hint are built from them.
constexpr const char *NazvyRVG[TTypImplementaceRVG_Count] = {
    "Planmeca Dimaxis Classic", "Dr. Suni", "Kodak - Trophy", "Sidexis", "xVision Viewer", "Digora", "VixWin",
    "Carestream Dental Imaging Software", "Planmeca Romexis", "Worklist Manager", "SOPRO Imaging",
    "ACTEON Imaging Suite", "EzDent-i"};

QString trimRc(const TRec_Kartoteka &p) { return p.rodCis.trimmed(); }
QString cislo(const TRec_Kartoteka &p) { return QString::number(p.id); }
// An empty folder stays empty, because adding the slash would turn it into the file system root. A
// trailing slash or backslash is kept as it is: "/data/rvg" becomes "/data/rvg/", and "/data/rvg/"
// is unchanged.
QString sLomitkem(const QString &slozka) {
  if (slozka.isEmpty() || slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\')))
    return slozka;
  return slozka + QLatin1Char('/');
}
bool muz(const TRec_Kartoteka &p) { return p.pohlavi == QStringLiteral("M"); }
// Both F and Z count as female. Any other value is neither muz nor zena, so callers need a third
// branch for it.
bool zena(const TRec_Kartoteka &p) { return p.pohlavi == QStringLiteral("F") || p.pohlavi == QStringLiteral("Z"); }
QString datum(const TRec_Kartoteka &p, const QString &format) {
  return p.datNar.isNull() ? QString() : p.datNar.toDate().toString(format);
}

bool knihovnou(TTypImplementaceRVG typ) {
  return typ == ImplementaceRVG_PlanmecaDimaxisClassic || typ == ImplementaceRVG_PlanmecaRomexis;
}
// These types have no program file to look for, so KontrolaProgramuRVG lets them through without a
// path.
bool bezProgramu(TTypImplementaceRVG typ) {
  return typ == ImplementaceRVG_Digora || typ == ImplementaceRVG_WorklistManager;
}

QString cistaCesta(const QString &cesta) { return OrizniZnak(cesta, QLatin1Char('"')); }
// The existence check and the launch both take the path from here, so they agree on the same file
// once the quotes are handled.
QString cestaProgramuRVG(const TRec_Implementace &impl) {
  return knihovnou(impl.TypImplementaceRVG) ? QString(impl.ProgramRVG).remove(QLatin1Char('"'))
                                            : cistaCesta(impl.ProgramRVG);
}

void chyba(QWidget *rodic, const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek, text});
}

// True means only that the process was started; its later exit code is not seen. The program's own
// folder becomes its working directory, and the arguments go as a list, so a program path with
// spaces needs no quoting.
bool spustProgram(QWidget *rodic, const SpusteniProgramu &s, const QString &titulek) {
  const QString slozka = QFileInfo(s.program).absolutePath();
  if (!QProcess::startDetached(s.program, s.Argumenty(), slozka)) {
    chyba(rodic, titulek, QStringLiteral("Během procesu volání externí aplikace došlo k chybě!"));
    return false;
  }
  return true;
}

QString xml(const QString &text) { return text.toHtmlEscaped(); }

} // namespace

PopisAkce NastavPopisEKG(const TRec_Implementace &impl) {
  if (impl.ImplementaceEKG && impl.TypImplementaceEKG == ImplementaceEKG_BTL08)
    return {QStringLiteral("EKG - BTL-08 Win"), QStringLiteral("Vyšetření EKG (BTL-08 Win)")};
  return {QStringLiteral("EKG"), QStringLiteral("Vyšetření EKG")};
}

PopisAkce NastavPopisRVG(const TRec_Implementace &impl) {
  const int typ = impl.TypImplementaceRVG;
  // The range test guards the index into NazvyRVG: only 0 to TTypImplementaceRVG_Count - 1 may
  // reach the array, and anything else gets the general caption.
  if (!impl.ImplementaceRVG || typ < 0 || typ >= TTypImplementaceRVG_Count)
    return {QStringLiteral("RVG"), QStringLiteral("Vyšetření RVG")};
  const QString nazev = QString::fromUtf8(NazvyRVG[typ]);
  return {QStringLiteral("RVG - ") + nazev, QStringLiteral("Vyšetření RVG (") + nazev + QLatin1Char(')')};
}

// Nothing is put between the closing quote and parametry, so the parameter builders must begin
// their text with a space.
QString SpusteniProgramu::PrikazovyRadek() const { return Q + program + Q + parametry; }

QStringList SpusteniProgramu::Argumenty() const { return RozdelPrikazovyRadek(parametry); }

// Splits a command line by the Windows quoting rules, so parameters written for such a line arrive
// as the same separate arguments. Quotes may open in the middle of an argument: -N "A B" gives -N
// and A B, while -N"A B" gives the single argument -NA B.
QStringList RozdelPrikazovyRadek(const QString &radek) {
  QStringList vysledek;
  QString akt;
  // Tells an empty argument from none at all: a pair of quotes with nothing inside sets it and
  // yields an empty element, while repeated spaces leave it false and yield nothing.
  bool mame = false;
  bool vUvozovkach = false;
  for (qsizetype i = 0; i < radek.size();) {
    const QChar c = radek.at(i);
    if (c == QLatin1Char('\\')) {
      qsizetype n = 0;
      while (i < radek.size() && radek.at(i) == QLatin1Char('\\')) {
        ++n;
        ++i;
      }
      // Backslashes are special only in front of a quote, where each pair becomes one. Three and a
      // quote give one backslash and a literal quote; two and a quote give one backslash, and the
      // quote is left for the next round to open or close quoting.
      if (i < radek.size() && radek.at(i) == QLatin1Char('"')) {
        akt += QString(n / 2, QLatin1Char('\\'));
        if (n % 2) {
          akt += QLatin1Char('"');
          ++i;
        }
      } else {
        // Elsewhere backslashes are literal, so a Windows path comes through unchanged.
        akt += QString(n, QLatin1Char('\\'));
      }
      mame = true;
      continue;
    }
    if (c == QLatin1Char('"')) {
      // Inside quotes a doubled quote stands for one literal quote and quoting goes on: "a""b"
      // gives a"b.
      if (vUvozovkach && i + 1 < radek.size() && radek.at(i + 1) == QLatin1Char('"')) {
        akt += QLatin1Char('"');
        i += 2;
        continue;
      }
      vUvozovkach = !vUvozovkach;
      mame = true;
      ++i;
      continue;
    }
    if (!vUvozovkach && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
      if (mame)
        vysledek << akt;
      akt.clear();
      mame = false;
      ++i;
      continue;
    }
    akt += c;
    mame = true;
    ++i;
  }
  // The last argument usually has no space after it to store it in the loop. An unclosed quote
  // simply ends with the text.
  if (mame)
    vysledek << akt;
  return vysledek;
}

// A missing value drops its switch as well. The underscore keeps the join between surname and
// first name from splitting the argument: rodCis 1 with names A and B gives " /R 1 /J A_B".
QString ParametryEKG_BTL08(const TRec_Kartoteka &p) {
  QString s;
  if (!p.rodCis.isEmpty())
    s += QStringLiteral(" /R ") + p.rodCis;
  const QString jmeno = SpojTexty({p.prijmeni, p.jmeno}, QStringLiteral("_"));
  if (!jmeno.isEmpty())
    s += QStringLiteral(" /J ") + jmeno;
  return s;
}

// Builds the parameters in the syntax of the given program, with the leading space PrikazovyRadek
// relies on. SpusteniProgramu::Argumenty later splits the text, so quotes placed here decide which
// values stay in one argument. Types that receive the patient by another route fall to the default
// and get an empty text.
QString ParametryRVG(TTypImplementaceRVG typ, const TRec_Implementace &impl, const TRec_Kartoteka &p) {
  const QString rc = trimRc(p);
  switch (typ) {
  // The quotes keep the name and rodCis together: names A and B with rodCis 1 end up as the single
  // argument /pA, B::1.
  case ImplementaceRVG_DrSuni:
    return QStringLiteral(" /p") + Q + SpojTexty({p.prijmeni, p.jmeno}, QStringLiteral(", ")) + QStringLiteral("::") +
           rc + Q;
  // The patient's folder is placed next to the program file: for /opt/rvg/tw.exe and rodCis 123
  // the switch is -P/opt/rvg/123. Without rodCis the name takes its place.
  case ImplementaceRVG_KodakTrophy: {
    const QString id = !rc.isEmpty() ? p.rodCis : SpojTexty({p.prijmeni, p.jmeno}, QStringLiteral(" "));
    const QString slozka = sLomitkem(QFileInfo(cistaCesta(impl.ProgramRVG)).path());
    return QStringLiteral(" -P") + slozka + id + QStringLiteral(" -N") +
           SpojTexty({p.jmeno, p.prijmeni}, QStringLiteral(" "));
  }
  case ImplementaceRVG_xVisionViewer:
    return QStringLiteral(" /PatientID=") + Q + rc + Q;
  case ImplementaceRVG_VixWin:
    return QStringLiteral(" -I ") + rc + QStringLiteral(" -N ") + Q +
           SpojTexty({p.jmeno, p.prijmeni}, QStringLiteral("^")) + Q;
  case ImplementaceRVG_CarestreamDentalImagingSoftware: {
    QString s;
    // Param1RVG is the base folder here, and without it -P is left out. A patient without rodCis
    // is identified by p.id, padded differently in the two switches: id 42 gives ID_0000042 here
    // and P000042 after -D. Longer ids are not cut.
    if (!impl.Param1RVG.isEmpty())
      s += QStringLiteral(" -P") + sLomitkem(impl.Param1RVG) +
           (!p.rodCis.isEmpty() ? p.rodCis : QStringLiteral("ID_") + QStringLiteral("%1").arg(p.id, 7, 10, QLatin1Char('0')));
    if (!p.prijmeni.isEmpty())
      s += QStringLiteral(" -N") + p.prijmeni;
    if (!p.jmeno.isEmpty())
      s += QStringLiteral(" -F") + p.jmeno;
    // The month comes first: 5 March 1980 is sent as 03051980.
    if (!p.datNar.isNull())
      s += QStringLiteral(" -B") + datum(p, QStringLiteral("MMddyyyy"));
    s += QStringLiteral(" -D") +
         (!p.rodCis.isEmpty() ? p.rodCis : QStringLiteral("P") + QStringLiteral("%1").arg(p.id, 6, 10, QLatin1Char('0')));
    if (muz(p))
      s += QStringLiteral(" -GM");
    else if (zena(p))
      s += QStringLiteral(" -GB");
    return s;
  }
  case ImplementaceRVG_SoproImaging:
  case ImplementaceRVG_ActeonImagingSuite: {
    // The fallback adds p.id to the name, so two patients of the same name without rodCis still
    // get different identifiers.
    const QString id = !rc.isEmpty() ? p.rodCis : SpojTexty({p.prijmeni, p.jmeno, cislo(p)}, QStringLiteral(" "));
    return QStringLiteral(" -P") + id + QStringLiteral(" -N") +
           SpojTexty({p.prijmeni, p.jmeno, !p.rodCis.isEmpty() ? p.rodCis : cislo(p)}, QStringLiteral(" "));
  }
  // Each switch is joined to its value before the parts are put together, so the switch stays even
  // when the value is empty, unlike in the Carestream branch.
  case ImplementaceRVG_EzDent:
    return QStringLiteral(" ") + SpojTexty({QStringLiteral("-r ") + (!rc.isEmpty() ? rc : cislo(p)),
                                            QStringLiteral("-f ") + p.jmeno, QStringLiteral("-n ") + p.prijmeni,
                                            QStringLiteral("-d ") + datum(p, QStringLiteral("dd-MM-yyyy"))},
                                           QStringLiteral(" "));
  default:
    return {};
  }
}

// Collects the machine's date and time formats, its name and the clock in one value, so
// SouborSidexis depends on its arguments alone and equal input gives equal bytes.
FormatySidexis FormatySidexis::zPocitace() {
  const QLocale l = QLocale::system();
  return {l.dateFormat(QLocale::ShortFormat), l.timeFormat(QLocale::LongFormat), ZjistiNazevPocitace(),
          QDateTime::currentDateTime()};
}

QByteArray SouborSidexis(const TRec_Kartoteka &p, const FormatySidexis &f) {
  using hx::text::KodovaStranka;
  const auto ansi = [](const QString &t) { return hx::text::zakoduj(t, KodovaStranka::Win1250); };
  // Names go out in Latin2 and the other text fields in Windows-1250. Since one record mixes both,
  // each field has to be encoded before the record is joined.
  const auto dos = [](const QString &t) { return hx::text::zakoduj(t, KodovaStranka::Latin2); };
  const QByteArray narozen = ansi(p.datNar.isNull() ? QString() : p.datNar.toDate().toString(f.kratkeDatum));
  const QByteArray cisloPac = ansi(!p.rodCis.isEmpty() ? p.rodCis : cislo(p));
  // Female is W in this file, not F or Z; an unknown sex leaves the field empty.
  const QByteArray pohlavi = muz(p) ? QByteArray("M") : zena(p) ? QByteArray("W") : QByteArray();
  const auto zaznam = [](const QList<QByteArray> &pole) {
    QByteArray telo;
    // Each field, even an empty one, is closed by a zero byte. Fields are told apart by position
    // alone, so dropping an empty one would shift those after it.
    for (const QByteArray &b : pole)
      telo += b + '\0';
    // The length counts the whole record: the fields with their zero bytes, two bytes for the
    // length itself and two for the line end. Fields "N" and "A" make 4 bytes, so the value is 8,
    // stored low byte first as 08 00. Two bytes can express at most 65535.
    const int delka = int(telo.size()) + 4;
    QByteArray r;
    r += char(delka & 0xFF);
    r += char((delka >> 8) & 0xFF);
    return r + telo + "\r\n";
  };
  // The N record comes before the A record, and both carry the same names, birth date and patient
  // number. Only N holds the sex, while A adds the computer name and the current date and time.
  return zaznam({"N", dos(p.prijmeni), dos(p.jmeno), narozen, cisloPac, pohlavi, {}, {}, {}}) +
         zaznam({"A", dos(p.prijmeni), dos(p.jmeno), narozen, cisloPac, ansi(f.pocitac),
                 ansi(f.ted.date().toString(f.kratkeDatum)), ansi(f.ted.time().toString(f.dlouhyCas)), {}, {}, "001"});
}

QByteArray DokumentWorklistu(const TRec_Kartoteka &p, const TRec_CisUzi &u, const QDateTime &ted) {
  const auto bez = [](const QString &t) { return TextBezDiakritiky(t); };
  QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n"
                             "<DATASETS>\r\n  <DATASET>\r\n");
  // Appends to s, so the order of calls is the order in the document. The three values are
  // inserted by one arg call, in a single pass; chained calls would treat a "%1" inside a
  // patient's value as another placeholder. Only the value is escaped, as tag and text are
  // literals.
  const auto atribut = [&s](const char *tag, const char *text, const QString &hodnota) {
    s += QStringLiteral("    <ATTRIBUTE TAG=\"%1\" TEXT=\"%2\">%3</ATTRIBUTE>\r\n")
             .arg(QLatin1String(tag), QLatin1String(text), xml(hodnota));
  };
  // The caret separates surname from first name, and names lose their diacritics here. This
  // attribute is always written, whereas the patient attributes below appear only when their
  // source is filled.
  atribut("0010,0010", "PatientName", bez(p.prijmeni) + QLatin1Char('^') + bez(p.jmeno));
  if (!p.rodCis.isEmpty())
    atribut("0010,0020", "PatientID", p.rodCis);
  if (!p.datNar.isNull())
    atribut("0010,0030", "PatientBirthDate", datum(p, QStringLiteral("yyyyMMdd")));
  // Z is turned into F. A filled but unknown value still writes the attribute, with empty content.
  if (!p.pohlavi.isEmpty())
    atribut("0010,0040", "PatientSex", muz(p) ? QStringLiteral("M") : zena(p) ? QStringLiteral("F") : QString());
  if (!p.kodPoj.isEmpty())
    atribut("0010,0050", "Isurance code", p.kodPoj);
  atribut("0008,0020", "Study Date", ted.date().toString(QStringLiteral("yyyyMMdd")));
  atribut("0008,0030", "Study Time", ted.time().toString(QStringLiteral("HHmmss")));
  atribut("0008,0090", "Refering Physician Name",
          bez(u.prijmeni) + QLatin1Char('^') + bez(u.jmeno) + QLatin1Char('^') + bez(u.titul));
  atribut("0040,0007", "SPS Description", {});
  s += QStringLiteral("  </DATASET>\r\n</DATASETS>\r\n");
  // The encoding must match the Windows-1250 declared in the XML header above; change both
  // together.
  return hx::text::zakoduj(s, hx::text::KodovaStranka::Win1250);
}

// Returned by reference so that a factory can be assigned from outside. Until then it is empty,
// and spustDigora reports the object as unavailable.
std::function<std::unique_ptr<IAutomatizaceRVG>(const QString &)> &tovarnaAutomatizaceRVG() {
  static std::function<std::unique_ptr<IAutomatizaceRVG>(const QString &)> t;
  return t;
}

// The name and code must be set before OpenPatient, whose arguments do not carry them. Birth date
// and sex follow in a separate SetPatientInfo call. Exceptions are left to the caller.
void PredejAutomatizaci(IAutomatizaceRVG &o, const TRec_Kartoteka &p) {
  o.NastavVlastnost(QStringLiteral("bFocusToDFW"), false);
  o.NastavVlastnost(QStringLiteral("strPatientName"), SpojTexty({p.prijmeni, p.jmeno}, QStringLiteral(" ")));
  o.NastavVlastnost(QStringLiteral("strPatientCode"), p.rodCis);
  o.NastavVlastnost(QStringLiteral("bUseEmptyCodeInSearch"), false);
  QVariantList otevri{true, true};
  o.ZavolejMetodu(QStringLiteral("OpenPatient"), otevri);
  o.NastavVlastnost(QStringLiteral("bFocusToDFW"), true);
  // The sex goes as a 16-bit integer, 1 for male, 2 for female and 0 for unknown; without
  // fromValue<qint16> the variant would hold a plain int.
  QVariantList info{datum(p, QStringLiteral("yyyyMMdd")), QVariant::fromValue<qint16>(muz(p) ? 1 : zena(p) ? 2 : 0)};
  o.ZavolejMetodu(QStringLiteral("SetPatientInfo"), info);
}

namespace {

// Codes 1 to 14 are shared by both programs and 15 to 20 exist only for Romexis. An unknown code
// gives an empty text, so the caller's box then shows just its own first sentence.
QString textChyby(qint32 kod, bool romexis) {
  const QString nazev = romexis ? QStringLiteral("Romexis") : QStringLiteral("Dimaxis");
  switch (kod) {
  case 1: return QStringLiteral("PMB_DX_NOT_RUNNING - %1 has not been  successfully started!").arg(nazev);
  case 2: return QStringLiteral("PMB_LOGIN_FAILED - %1 has not been able to login to DB!").arg(nazev);
  case 3: return QStringLiteral("PMB_PATIENT_NOT_FOUND - Specified patient not found in the DB!");
  case 4: return QStringLiteral("PMB_INSERT_FAILED - Failed to insert the patient. Dubl.prim. key?!");
  case 5: return QStringLiteral("PMB_UPDATE_FAILED - Failed to update the patient!");
  case 6: return QStringLiteral("PMB_DELETE_FAILED - Failed to delete the patient!");
  case 7:
    return QStringLiteral("PMB_DELETE_NOT_ALLOWED - Can not delete the patient because [s]he has images in the database!");
  case 8:
    return QStringLiteral("MB_LOGIN_NOT_YET_OK - %1 has not yet done loginto DB (slow LAN may be reason for this)!")
        .arg(nazev);
  case 9: return QStringLiteral("PMB_DX_BUSY - %1 is busy; can not exit!").arg(nazev);
  case 10:
    return romexis ? QStringLiteral("PMB_INVALID_IMAGE_INDEX")
                   : QStringLiteral("PMB_INVALID_IMAGE_INDEX - Could not handle image in the given index!");
  case 11: return QStringLiteral("PMB_PATIENT_NOT_SELECTED - No patient has been selected in %1!").arg(nazev);
  case 12: return QStringLiteral("PMB_NO_IMAGES_FOUND - The selected patient do not have any images!");
  case 13:
    return QStringLiteral("PMB_GET_IMAGE_FAILED - Failed to get the image from the database; out of disk space?!");
  case 14:
    return QStringLiteral(
        "PMB_WRITE_IMAGE_FAILED - Failed to write the image to desired location; out of disk space?!");
  default: break;
  }
  if (!romexis)
    return {};
  switch (kod) {
  case 15:
    return QStringLiteral(
        "PMB_REQUIRED_FIELD_MISSING - ID or name missing for DxInsertPatient() or DxUpdatePatient()");
  case 16: return QStringLiteral("PMB_PATIENT_EXISTS - Patient with the same ID and name exists");
  case 17: return QStringLiteral("PMB_PATIENT_ID_CONFLICT - Patient with the same ID but different name exists");
  case 18: return QStringLiteral("PMB_IMAGE_IN_LONG_TERM_ARCH - Image is in long term archive and is not available");
  case 19:
    return QStringLiteral("PMB_AMBIGUOUS_PATIENT_ID - More than one patient found with the specified patient ID");
  case 20: return QStringLiteral("PMB_INVALID_BIRTH_DATE - If BirthDate is present, format must be YYYYMMDD");
  default: return {};
  }
}

// The bridge library's functions; they return a result code, 0 for success.
using FnBez = std::int16_t (*)();
using FnVyber = std::int16_t (*)(const char *id, std::int16_t *vysledek);
using FnPacient = std::int16_t (*)(const char *id, const char16_t *prijmeni, const char16_t *jmeno,
                                   const char *datumNarozeni, const char *paty);
using FnUmisteni = std::int16_t (*)(std::int32_t umisteni);

const QString TitulekRVG = QStringLiteral("Vyšetření RVG");

} // namespace

QString TextChybyDimaxis(qint32 kod) { return textChyby(kod, false); }
QString TextChybyRomexis(qint32 kod) { return textChyby(kod, true); }

TMostPlanmeca::~TMostPlanmeca() {
  UkonciDimaxis();
  UkonciRomexis();
}

namespace {
// Does nothing when the library is not loaded, so the desk service and the destructor may both
// call it. DxExit has to run before dlclose, which may unmap its code; a library without that
// function is still closed.
void ukonci(bool &nacteno, void *&handle) {
  if (!nacteno)
    return;
  if (auto exit = reinterpret_cast<FnBez>(dlsym(handle, "DxExit")))
    exit();
  dlclose(handle);
  handle = nullptr;
  nacteno = false;
}
} // namespace

void TMostPlanmeca::UkonciDimaxis() { ukonci(DimaxisLibraryLoaded, DimaxisLibraryHandle); }
void TMostPlanmeca::UkonciRomexis() { ukonci(RomexisLibraryLoaded, RomexisLibraryHandle); }

void TMostPlanmeca::SpustRVG_Dimaxis(QWidget *rodic, const QString &knihovna, const TRec_Kartoteka &p) {
  spust(rodic, knihovna, p, false);
}
void TMostPlanmeca::SpustRVG_Romexis(QWidget *rodic, const QString &knihovna, const TRec_Kartoteka &p) {
  spust(rodic, knihovna, p, true);
}

// Loads the library on first use, starts the program at each hand-over, then updates or inserts
// the patient. An error after loading leaves the library loaded, and the next call reuses it.
void TMostPlanmeca::spust(QWidget *rodic, const QString &knihovna, const TRec_Kartoteka &p, bool romexis) {
  // References, so that loading changes the members of the chosen program and the other one's
  // state stays untouched.
  bool &nacteno = romexis ? RomexisLibraryLoaded : DimaxisLibraryLoaded;
  void *&handle = romexis ? RomexisLibraryHandle : DimaxisLibraryHandle;
  if (!nacteno) {
    const QByteArray cesta = QFile::encodeName(QString(knihovna).remove(QLatin1Char('"')));
    // RTLD_NOW makes unresolved functions fail here rather than in a later call. RTLD_LOCAL keeps
    // the symbols of the two libraries apart, which matters because the same Dx names are looked
    // up in both.
    handle = dlopen(cesta.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      chyba(rodic, TitulekRVG, QStringLiteral("Při pokusu o načtení komunikační knihovny došlo k chybě!"));
      return;
    }
    // Set before the functions are looked up, so a library that lacks one of them can still be
    // closed by ukonci.
    nacteno = true;
  }
  auto start = reinterpret_cast<FnBez>(dlsym(handle, "DxStart"));
  auto vyber = reinterpret_cast<FnVyber>(dlsym(handle, "DxSelectPatient"));
  auto vloz = reinterpret_cast<FnPacient>(dlsym(handle, "DxInsertPatientW"));
  auto aktualizuj = reinterpret_cast<FnPacient>(dlsym(handle, "DxUpdatePatientW"));
  auto umisteni = reinterpret_cast<FnUmisteni>(dlsym(handle, "DxSetWindowPlacement"));
  auto zrusVyber = romexis ? reinterpret_cast<FnBez>(dlsym(handle, "DxDeselectPatient")) : nullptr;
  // A missing DxDeselectPatient counts as an error only for Romexis; for Dimaxis the pointer is
  // null on purpose. All functions are verified before the first one is called.
  if (!start || !vyber || !vloz || !aktualizuj || !umisteni || (romexis && !zrusVyber)) {
    chyba(rodic, TitulekRVG, QStringLiteral("Při pokusu o načtení potřebných funkcí došlo k chybě!"));
    return;
  }
  const auto text = [romexis](qint32 kod) { return romexis ? TextChybyRomexis(kod) : TextChybyDimaxis(kod); };
  const std::int16_t vysledekStartu = start();
  if (romexis)
    QCoreApplication::processEvents();
  if (vysledekStartu != 0) {
    chyba(rodic, TitulekRVG,
          (romexis ? QStringLiteral("Při pokusu o start aplikace Romexis došlo k chybě!\n\n")
                   : QStringLiteral("Při pokusu o start aplikace DIMAXIS došlo k chybě!\n\n")) +
              text(vysledekStartu));
    return;
  }
  // Romexis drops its previous selection before this patient is looked up.
  if (romexis)
    zrusVyber();
  const auto ansi = [](const QString &t) { return hx::text::zakoduj(t, hx::text::KodovaStranka::Win1250); };
  // The byte arrays and the string copies below are named locals because the library gets raw
  // pointers into them, which must stay valid through the calls.
  const QByteArray id = ansi(p.rodCis);
  const QByteArray narozen = ansi(datum(p, QStringLiteral("yyyyMMdd")));
  const QString prijmeni = p.prijmeni;
  const QString jmeno = p.jmeno;
  std::int16_t ven = 0;
  const std::int16_t nalezen = vyber(id.constData(), &ven);
  const char *paty = romexis ? "" : nullptr;
  const auto u16 = [](const QString &t) { return reinterpret_cast<const char16_t *>(t.utf16()); };
  // The result of the selection chooses the next step: 0 means the patient exists and is updated,
  // 3 means he was not found and is inserted. Any other code is a failure and ends the hand-over.
  if (nalezen == 0) {
    if (const std::int16_t r = aktualizuj(id.constData(), u16(prijmeni), u16(jmeno), narozen.constData(), paty)) {
      chyba(rodic, TitulekRVG, QStringLiteral("Při pokusu o aktualizaci pacienta došlo k chybě!\n\n") + text(r));
      return;
    }
  } else if (nalezen == 3) {
    if (const std::int16_t r = vloz(id.constData(), u16(prijmeni), u16(jmeno), narozen.constData(), paty)) {
      chyba(rodic, TitulekRVG, QStringLiteral("Při pokusu o vložení pacienta došlo k chybě!\n\n") + text(r));
      return;
    }
  } else {
    chyba(rodic, TitulekRVG, QStringLiteral("Při pokusu o výběr pacienta došlo k chybě!\n\n") + text(nalezen));
    return;
  }
  if (!romexis)
    umisteni(1);
}

// Created at first use and destroyed at program exit, when its destructor closes any library still
// loaded.
TMostPlanmeca &mostPlanmeca() {
  static TMostPlanmeca m;
  return m;
}

bool KontrolaProgramuRVG(QWidget *rodic, const TRec_Implementace &impl) {
  if (bezProgramu(impl.TypImplementaceRVG))
    return true;
  const QString cesta = cestaProgramuRVG(impl);
  // isFile also refuses a folder, so a path without a file name ends in the error box, which shows
  // the path tried.
  if (!cesta.isEmpty() && QFileInfo(cesta).isFile())
    return true;
  chyba(rodic, QStringLiteral("Chyba volání implementovaného programu/knihovny"),
        QStringLiteral("Implementovaný program/knihovna neexistuje!\n\n") + cesta);
  return false;
}

void SpustVysetreniEKG(QWidget *rodic, const TRec_Implementace &impl, const TRec_Kartoteka &p) {
  // Any other ECG type returns without starting anything or showing a message.
  if (impl.TypImplementaceEKG != ImplementaceEKG_BTL08)
    return;
  spustProgram(rodic, {cistaCesta(impl.ProgramEKG), ParametryEKG_BTL08(p)}, QStringLiteral("Vyšetření EKG"));
}

namespace {

void zapisDoWorklistu(QWidget *rodic, const TRec_Implementace &impl, const TRec_Kartoteka &p,
                      const TRec_CisUzi &uzivatel) {
  const QString titulek = QStringLiteral("Worklist Manager");
  // Param1RVG is a folder here. The document holds a single patient, so each hand-over replaces
  // the previous Worklist.xml; QSaveFile leaves the old file in place until the new one is
  // committed.
  QSaveFile f(sLomitkem(cistaCesta(impl.Param1RVG)) + QStringLiteral("Worklist.xml"));
  // Opening, writing and committing run in this order, and the first failure stops the chain, so
  // errorString belongs to the step that failed.
  if (!f.open(QIODevice::WriteOnly) || f.write(DokumentWorklistu(p, uzivatel, QDateTime::currentDateTime())) < 0 ||
      !hx::platform::potvrdSoubor(f)) {
    chyba(rodic, titulek,
          QStringLiteral("Při pokusu o zaznamenání pacienta do worklistu došlo k chybě!\n") + f.errorString());
    return;
  }
  hx::ui::zobrazZpravu(rodic, {QMessageBox::Information, titulek,
                               QStringLiteral("Pacient byl zaznamenán do worklistu pro zpracování na přístroji.")});
}

void spustSidexis(QWidget *rodic, const TRec_Implementace &impl, const TRec_Kartoteka &p) {
  // For this type Param1RVG is the full path of the file, not a folder as for the worklist.
  QSaveFile f(cistaCesta(impl.Param1RVG));
  if (!f.open(QIODevice::WriteOnly) || f.write(SouborSidexis(p, FormatySidexis::zPocitace())) < 0 || !hx::platform::potvrdSoubor(f)) {
    // The program is not started on a file it cannot read.
    chyba(rodic, TitulekRVG,
          QStringLiteral("Při pokusu o zápis komunikačního souboru došlo k chybě!\n") + f.errorString());
    return;
  }
  // Started without arguments: the patient is in the file, which therefore has to be committed
  // first.
  spustProgram(rodic, {cistaCesta(impl.ProgramRVG), {}}, TitulekRVG);
}

void spustDigora(QWidget *rodic, const TRec_Kartoteka &p) {
  std::unique_ptr<IAutomatizaceRVG> o;
  // An unset factory and a factory that returns null end in the same message. The test comes first
  // because calling an empty std::function throws, and this call is outside the try below.
  if (tovarnaAutomatizaceRVG())
    o = tovarnaAutomatizaceRVG()(QStringLiteral("Digora.Patient"));
  if (!o) {
    chyba(rodic, TitulekRVG, QStringLiteral("Automatizační objekt Digora.Patient není na tomto počítači k dispozici!"));
    return;
  }
  try {
    PredejAutomatizaci(*o, p);
  } catch (const std::exception &e) {
    chyba(rodic, TitulekRVG,
          QStringLiteral("Během procesu volání externí aplikace došlo k chybě!\n") + QString::fromUtf8(e.what()));
  }
}

} // namespace

void SpustVysetreniRVG(QWidget *rodic, const TRec_Implementace &impl, const TRec_Kartoteka &p,
                       const TRec_CisUzi &uzivatel) {
  if (!KontrolaProgramuRVG(rodic, impl))
    return;
  const TTypImplementaceRVG typ = impl.TypImplementaceRVG;
  switch (typ) {
  case ImplementaceRVG_PlanmecaDimaxisClassic:
    mostPlanmeca().SpustRVG_Dimaxis(rodic, cestaProgramuRVG(impl), p);
    return;
  case ImplementaceRVG_PlanmecaRomexis:
    mostPlanmeca().SpustRVG_Romexis(rodic, cestaProgramuRVG(impl), p);
    return;
  case ImplementaceRVG_Sidexis:
    spustSidexis(rodic, impl, p);
    return;
  case ImplementaceRVG_Digora:
    spustDigora(rodic, p);
    return;
  case ImplementaceRVG_WorklistManager:
    zapisDoWorklistu(rodic, impl, p, uzivatel);
    return;
  default:
    // Types without a branch of their own are started by command line; one that ParametryRVG does
    // not know either runs without arguments.
    spustProgram(rodic, {cestaProgramuRVG(impl), ParametryRVG(typ, impl, p)}, TitulekRVG);
  }
}

void RegistrujMostPristroju() {
  SluzbyDesky &s = sluzbyDesky();
  // The configuration is read at each use, not at registration, so a changed setting takes effect
  // without registering again. Without the data module a default record is used.
  const auto impl = [] { return HX_F_DM ? HX_F_DM->Rec_Akt_Implementace : TRec_Implementace{}; };
  s.vysetreniEKG = [impl](const TRec_Kartoteka &p) { SpustVysetreniEKG(QApplication::activeWindow(), impl(), p); };
  s.vysetreniRVG = [impl](const TRec_Kartoteka &p) {
    SpustVysetreniRVG(QApplication::activeWindow(), impl(), p, HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel : TRec_CisUzi{});
  };
  s.titulekEKG = [impl] { return NastavPopisEKG(impl()).titulek; };
  s.titulekRVG = [impl] { return NastavPopisRVG(impl()).titulek; };
  s.napovedaEKG = [impl] { return NastavPopisEKG(impl()).napoveda; };
  s.napovedaRVG = [impl] { return NastavPopisRVG(impl()).napoveda; };
  // Can be called when no library was loaded, since each of the two calls then returns at once.
  s.ukonciVysetreni = [] {
    mostPlanmeca().UkonciDimaxis();
    mostPlanmeca().UkonciRomexis();
  };
}

} // namespace hx::desk
