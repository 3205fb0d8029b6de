// The template catalogue: the built-in templates of the program's index, the users' templates of the
// database, the user's and this computer's choices, and the lookups every printout makes.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <functional>

class QComboBox;

namespace hx::tisk {
struct TSablona;
}

/// One template of the catalogue (`MD_TiskoveSablony`).
struct TRadekKatalogu {
  QUuid id;
  QString formular;
  QString jmeno;
  QString soubor; ///< built-in file name; empty for a user template
  QString autor;
  QDate datum;
  qint32 poradi = 0;
  bool pouziti = false;
  qint32 levyOkraj = 0;
  qint32 horniOkraj = 0;
  bool vychoziSablona = false;
};

/// A row of the index of built-in templates.
struct TSablonaIndexu {
  QUuid id;
  QString formular, jmeno, soubor, autor;
  QDate datum;
  bool vychozi = false;
};

/// The catalogue, kept sorted by key, order and name.
QList<TRadekKatalogu> &MD_TiskoveSablony();

/// One printout key offered when a user template is saved with a free choice of key.
struct TTiskovyFormular {
  QString kod;
  QString nazev;
};
/// `CisTiskoveFormulare`: the keys printouts look their templates up by, with their names.
const QList<TTiskovyFormular> &CisTiskoveFormulare();

namespace hx::tisk {

/// The index of built-in templates as the program carries it.
QList<TSablonaIndexu> NactiIndexSablon();
/// The bytes of a built-in template by its file name: the resource of its name without extension
/// (case-insensitive), or with `/ladeni` the file of that name in the current folder. Throws
/// std::runtime_error with the reason.
QByteArray NactiVestavenouSablonu(const QString &soubor);

/// Where the catalogue gets the session's facts; tests replace them.
struct ZdrojKatalogu {
  std::function<QString()> uzivatel; ///< login name of the signed-in user
  std::function<QString()> pocitac;  ///< this computer's name
  std::function<bool()> ladeni;      ///< the /ladeni switch
};
ZdrojKatalogu &zdrojKatalogu();

} // namespace hx::tisk

/// Rebuilds the catalogue: index, user templates, then the user's settings for this computer.
void NactiTiskoveSablony();
/// The ids (GUID text) and names of the key's templates in use, in catalogue order, and the default
/// among them (all-zero when none).
void SeznamTiskovychSablon(const QString &formular, QStringList &ids, QStringList &jmena, QUuid &vychozi);
void NaplnTiskoveSablonyFormulare(const QString &formular, QComboBox *comboBox);
QUuid VybranaTiskovaSablona(const QString &formular, QComboBox *comboBox);
void NastavVybranouTiskovouSablonu(const QString &formular, QComboBox *comboBox, const QUuid &id);
/// The template's bytes and offsets; false (with the load error shown for a built-in one) otherwise.
bool NactiTiskovouSablonuOkraje(const QUuid &id, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj);
bool NactiTiskovouSablonu(const QUuid &id, QByteArray &sablona);
bool NactiTiskovouSablonuFormulare(const QString &formular, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj);
bool NactiVychoziTiskovouSablonu(const QString &formular, QByteArray &sablona, qint32 &levyOkraj, qint32 &horniOkraj);
QString FormularTiskoveSablony(const QUuid &id);
QString JmenoTiskoveSablony(const QUuid &id);
QString SouborTiskoveSablony(const QUuid &id);
/// Makes every page of the report invisible; the caller then shows the page it prints.
void SkryjDalsiStranyReportu(hx::tisk::TSablona &report);
