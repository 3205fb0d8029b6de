// The users codebook's database work: list, logins, deletion, and the detail's load and save.
#include "core/session/uzivatele.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Loginy.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Sifra.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::session {

QString ZakodujHesloUzivatele(const QString &heslo) {
  if (heslo.isEmpty())
    return {};
  return PrevedRetezecNaHex(ZakodujText(heslo.toUtf8()));
}

QString DekodujHesloUzivatele(const QString &ulozeno) {
  if (ulozeno.isEmpty())
    return {};
  static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
  const QByteArray bajty = hex.match(ulozeno).hasMatch() ? PrevedHexNaRetezec(ulozeno) : ulozeno.toLatin1();
  return QString::fromUtf8(DekodujText(bajty));
}

namespace {

QVariant textNeboNull(const QString &text) { return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text); }

// "True"/"False" as written by this editor, -1/0 as written by the older keys; anything else keeps
// the value shown without a row.
bool cteniLogicke(const QString &text, bool chybi) { return PrevedTextNaLogickou(text).value_or(chybi); }

} // namespace

QList<RadekUzivatele> NactiSeznamUzivatelu(const QSqlDatabase &db, TTrideni trideni, const QString &filtr, bool sLoginy) {
  const bool prijmeni = trideni == TrideniPrijmeni;
  const QString sloupec = prijmeni ? QStringLiteral("prijmeni") : QStringLiteral("UserName");
  // The membership is asked of the server once for the whole list, not twice per row.
  QString sql = sLoginy ? QStringLiteral("select u.*, exists (select 1 from pg_roles r where r.rolname = u.UserName and "
                                         "r.rolcanlogin and pg_has_role(r.oid, 'hx_user', 'member')) as hx_haslogin "
                                         "from Users u")
                        : QStringLiteral("select u.*, false as hx_haslogin from Users u");
  QVariantList hodnoty;
  if (!filtr.isEmpty()) {
    sql += QStringLiteral(" where (u.%1 ilike ?)").arg(sloupec);
    hodnoty << filtr + QLatin1Char('%');
  }
  sql += QStringLiteral(" order by u.%1, u.UserID").arg(sloupec);
  QList<RadekUzivatele> out;
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  while (q.next()) {
    RadekUzivatele r;
    NaplnRec_CisUzi(q.record(), r.rec);
    r.hasLogin = q.value(QStringLiteral("hx_haslogin")).toBool();
    out << r;
  }
  return out;
}

bool MaLoginUzivatele(const QSqlDatabase &db, const QString &userName) {
  QString sidLogin;
  QString sidDB;
  return ZjistiSIDLoginu(db, userName, sidLogin) && ZjistiSIDUzivateleDB(db, userName, sidDB) && sidLogin == sidDB;
}

bool VytvorLoginUzivatele(const QSqlDatabase &db, const QString &userName, const QString &databaze) {
  QString sid;
  bool vytvoren = false;
  if (!ZjistiSIDLoginu(db, userName, sid)) {
    VytvorLoginSQL(db, userName, QStringLiteral("čeština"), databaze, QString());
    vytvoren = true;
  }
  QString sidDB;
  if (!ZjistiSIDUzivateleDB(db, userName, sidDB))
    VytvorUzivateleDB(db, userName, QStringLiteral("hx_user"));
  SparujUzivateleDB(db, userName);
  return vytvoren;
}

void ZrusLoginUzivatele(const QSqlDatabase &db, const QString &userName) {
  QString sid;
  if (ZjistiSIDUzivateleDB(db, userName, sid))
    ZrusUzivateleDB(db, userName);
  if (ZjistiSIDLoginu(db, userName, sid))
    ZrusLoginSQL(db, userName);
}

QStringList ZavislostiUzivatele(const QString &userName) {
  QStringList tabulky;
  for (const char *t : {"TextoveVzory", "Nalezy", "Anamnezy", "Dekursy", "Recepty", "Zadanky", "Objednavky", "ElKomOut"})
    if (ExistujeZaznam(QStringLiteral("UserName"), userName, QString::fromLatin1(t)))
      PridejNeprazdny(tabulky, ZjistiNazevTabulky(QString::fromLatin1(t)));
  return tabulky;
}

namespace {

// A statement whose failure the role functions swallow would still abort the transaction around it;
// the savepoint keeps the rest of the transaction alive.
template <class F> void bezChybyVTransakci(const QSqlDatabase &db, F &&prace) {
  hx::data::spust(db, QStringLiteral("savepoint hx_role"));
  prace();
  try {
    hx::data::spust(db, QStringLiteral("release savepoint hx_role"));
  } catch (const EHX_Databaze &) {
    hx::data::spust(db, QStringLiteral("rollback to savepoint hx_role"));
  }
}

} // namespace

ZruseniUzivatele::ZruseniUzivatele(const QSqlDatabase &db, qint32 userId) : m_db(db), m_userId(userId), m_zamek(db) {}

ZruseniUzivatele::~ZruseniUzivatele() = default;

bool ZruseniUzivatele::zamkni() { return m_zamek.zamkni(m_userId); }

bool ZruseniUzivatele::maUzivateleDB(const QString &userName) const {
  QString sid;
  return ZjistiSIDUzivateleDB(m_db, userName, sid);
}

void ZruseniUzivatele::proved(const QString &userName, bool zrusitLogin, bool zrusitUzivateleDB) {
  Q_ASSERT_X(m_zamek.aktivni(), "ZruseniUzivatele::proved", "the row must be locked first");
  try {
    hx::data::spust(m_db, QStringLiteral("delete from Users where UserID = ?"), {m_userId});
    hx::data::spust(m_db, QStringLiteral("delete from UsersNastaveni where UserName = ?"), {userName});
    hx::data::spust(m_db, QStringLiteral("delete from UsersParametry where UserName = ?"), {userName});
    // A later user of the same name must not inherit the rights groups.
    hx::data::spust(m_db, QStringLiteral("delete from UsersOpravneni where UserName = ?"), {userName});
    // Roles are transactional on this server: the login goes with the row or not at all.
    if (zrusitLogin) {
      QString sid;
      if (ZjistiSIDUzivateleDB(m_db, userName, sid))
        bezChybyVTransakci(m_db, [&] { ZrusUzivateleDB(m_db, userName); });
      if (ZjistiSIDLoginu(m_db, userName, sid))
        ZrusLoginSQL(m_db, userName);
    } else if (zrusitUzivateleDB) {
      bezChybyVTransakci(m_db, [&] { ZrusUzivateleDB(m_db, userName); });
    }
    m_zamek.potvrd();
  } catch (...) {
    m_zamek.uvolni();
    throw;
  }
}

// The detail.

namespace {

enum class Druh { Logicka, LogickaMinusJedna, Text, TextOrez, Heslo };

struct Klic {
  const char *klic;
  Druh druh;
  bool MoznostiUzivatele::*logicka = nullptr;
  QString MoznostiUzivatele::*text = nullptr;
};

using M = MoznostiUzivatele;

// The key groups in the order they are saved; each is read with one query and written after one delete.
const QList<QList<Klic>> &skupinyKlicu() {
  static const QList<QList<Klic>> skupiny{
      {{"AnamTiskPodpisu", Druh::Logicka, &M::AnamTiskPodpisu},
       {"AnamTiskZobNah", Druh::Logicka, &M::AnamTiskZobNah},
       {"DekTiskAnamnez", Druh::Logicka, &M::DekTiskAnamnez},
       {"DekTiskZadanek", Druh::Logicka, &M::DekTiskZadanek},
       {"DekTiskReceptu", Druh::Logicka, &M::DekTiskReceptu},
       {"DekTiskVykonu", Druh::Logicka, &M::DekTiskVykonu},
       {"DekTiskLeku", Druh::Logicka, &M::DekTiskLeku},
       {"DekTiskPodpisu", Druh::Logicka, &M::DekTiskPodpisu},
       {"DekTiskZobNah", Druh::Logicka, &M::DekTiskZobNah},
       {"ZprTiskZadanek", Druh::Logicka, &M::ZprTiskZadanek},
       {"ZprTiskReceptu", Druh::Logicka, &M::ZprTiskReceptu},
       {"ZprTiskLeku", Druh::Logicka, &M::ZprTiskLeku},
       {"ZprTiskPodpisu", Druh::Logicka, &M::ZprTiskPodpisu},
       {"ZprTiskPokZprav", Druh::Logicka, &M::ZprTiskPokZprav},
       {"ZprTiskZobNah", Druh::Logicka, &M::ZprTiskZobNah}},
      {{"UctDoklPridAut", Druh::Logicka, &M::UctDoklPridAut},
       {"UctPtatSeNaUzivatele", Druh::Logicka, &M::UctPtatSeNaUzivatele},
       {"UctAutZakRegPopl", Druh::Logicka, &M::UctAutZakRegPopl},
       {"UctKonRegPopl", Druh::Logicka, &M::UctKonRegPopl}},
      {{"PojKonRegVyk", Druh::Logicka, &M::PojKonRegVyk}, {"PojKonVyk", Druh::Logicka, &M::PojKonVyk}},
      {{"DigPodAutPodepisovat", Druh::Logicka, &M::DigPodAutPodepisovat},
       {"DigPodSerioveCislo", Druh::TextOrez, nullptr, &M::DigPodSerioveCislo},
       {"DigPodICAPKCS11", Druh::LogickaMinusJedna, &M::DigPodICAPKCS11},
       {"CertPortalZPVZP", Druh::TextOrez, nullptr, &M::CertPortalZPVZP},
       {"CertPortalZPOstZP", Druh::TextOrez, nullptr, &M::CertPortalZPOstZP}},
      {{"ErpReceptyAut", Druh::Logicka, &M::ErpReceptyAut},
       {"ErpUcetLekare", Druh::Text, nullptr, &M::ErpUcetLekare},
       {"ErpHesloLekare", Druh::Heslo, nullptr, &M::ErpHesloLekare},
       {"ErpTelefonLekare", Druh::Text, nullptr, &M::ErpTelefonLekare}},
  };
  return skupiny;
}

QStringList klice(const QList<Klic> &skupina) {
  QStringList out;
  for (const Klic &k : skupina)
    out << QString::fromLatin1(k.klic);
  return out;
}

// One statement for a group of keys: `typPar = any(?)` with the keys as one array literal of the
// server, bound as text.
QString poleKlicu(const QStringList &k) {
  QStringList s;
  for (const QString &x : k)
    s << QLatin1Char('"') + x + QLatin1Char('"');
  return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

struct RadekNastaveni {
  QString par;
  QString parHex;
  bool vychozi = false;
};

// The user's rows of the keys: the first row of each key, as the detail has always read them.
QMap<QString, RadekNastaveni> nactiNastaveni(const QSqlDatabase &db, const QString &userName, const QStringList &k) {
  QMap<QString, RadekNastaveni> out;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select typPar, par, parHex, vychozi from UsersNastaveni where UserName = ? "
                                               "and typPar = any(?::text[])"),
                                {userName, poleKlicu(k)});
  while (q.next())
    if (!out.contains(q.value(0).toString()))
      out.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() != 0});
  return out;
}

// The codes of a list key in the order read, and the default one.
QStringList nactiSeznam(const QSqlDatabase &db, const QString &userName, const QString &typPar, QString *vychozi) {
  QStringList out;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select par, vychozi from UsersNastaveni where UserName = ? and typPar = ?"),
                                {userName, typPar});
  while (q.next()) {
    out << q.value(0).toString();
    if (vychozi && q.value(1).toInt() != 0 && vychozi->isEmpty())
      *vychozi = q.value(0).toString();
  }
  return out;
}

QMap<QString, QString> nactiParametry(const QSqlDatabase &db, const QString &userName, const QString &typPar) {
  QMap<QString, QString> out;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select parName, parValue from UsersParametry where UserName = ? and typPar = ?"),
                                {userName, typPar});
  while (q.next())
    out.insert(q.value(0).toString(), q.value(1).toString());
  return out;
}

void nactiMoznosti(const QSqlDatabase &db, const QString &userName, MoznostiUzivatele &m) {
  for (const QList<Klic> &skupina : skupinyKlicu()) {
    const auto radky = nactiNastaveni(db, userName, klice(skupina));
    for (const Klic &k : skupina) {
      const auto it = radky.constFind(QString::fromLatin1(k.klic));
      if (it == radky.cend())
        continue;
      switch (k.druh) {
      case Druh::Logicka:
      case Druh::LogickaMinusJedna:
        m.*k.logicka = cteniLogicke(it->par, m.*k.logicka);
        break;
      case Druh::Text:
        m.*k.text = it->par;
        break;
      case Druh::TextOrez:
        m.*k.text = it->par.trimmed();
        break;
      case Druh::Heslo:
        // Rows written before the hexadecimal column held the scrambled text in `par`.
        m.*k.text = DekodujHesloUzivatele(it->parHex.isEmpty() ? it->par : it->parHex);
        break;
      }
    }
  }
}

const char *const kParametry[] = {"strediska_ICP", "strediska_stredisko", "strediska_ordinace", "stredisky_psymbol"};

QMap<QString, QString> &parametry(DetailUzivatele &d, int i) {
  switch (i) {
  case 0:
    return d.icp;
  case 1:
    return d.strediska;
  case 2:
    return d.ordinace;
  default:
    return d.psymboly;
  }
}

} // namespace

MoznostiUzivatele MoznostiUzivatele::proNovehoUzivatele() {
  MoznostiUzivatele m;
  for (bool M::*b : {&M::AnamTiskPodpisu, &M::DekTiskAnamnez, &M::DekTiskZadanek, &M::DekTiskReceptu, &M::DekTiskVykonu,
                     &M::DekTiskLeku, &M::DekTiskPodpisu, &M::ZprTiskZadanek, &M::ZprTiskReceptu, &M::ZprTiskLeku,
                     &M::ZprTiskPodpisu})
    m.*b = true;
  return m;
}

DetailUzivatele NovyDetailUzivatele() {
  DetailUzivatele d;
  d.rec.kontrolaOpravneni = false;
  d.moznosti = MoznostiUzivatele::proNovehoUzivatele();
  return d;
}

bool NactiDetailUzivatele(const QSqlDatabase &db, qint32 userId, DetailUzivatele &detail) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from Users where UserID = ?"), {userId}, r))
    return false;
  DetailUzivatele d;
  NaplnRec_CisUzi(r, d.rec);
  const QString jmeno = d.rec.UserName;
  // No database password is kept in the row; whatever an older row holds is not shown.
  d.rec.Password.clear();
  d.rec.komPassword = DekodujHesloUzivatele(d.rec.komPassword);
  d.rec.iZip.pristHeslo = DekodujHesloUzivatele(d.rec.iZip.pristHeslo);
  d.rec.iZip.osobniHeslo = DekodujHesloUzivatele(d.rec.iZip.osobniHeslo);
  if (HX_F_DM) {
    d.administrator = HX_F_DM->IsUserSysAdmin(jmeno);
    d.backupOperator = HX_F_DM->IsUserDBBackupOperator(jmeno);
  }
  d.pracoviste = nactiSeznam(db, jmeno, QStringLiteral("PRC"), &d.vychoziPracoviste);
  for (int i = 0; i < 4; ++i)
    parametry(d, i) = nactiParametry(db, jmeno, QString::fromLatin1(kParametry[i]));
  d.cekarny = nactiSeznam(db, jmeno, QStringLiteral("CEK"), nullptr);
  d.knihy = nactiSeznam(db, jmeno, QStringLiteral("OBJKNIHY"), &d.vychoziKniha);
  nactiMoznosti(db, jmeno, d.moznosti);
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select skupina from UsersOpravneni where UserName = ?"), {jmeno});
  while (q.next())
    d.skupiny << q.value(0).toString();
  const auto provoz = nactiNastaveni(db, jmeno, {QStringLiteral("ObdZpracSystem"), QStringLiteral("CasovaToleranceVpred"),
                                                 QStringLiteral("CasovaToleranceVzad")});
  const auto obdobi = provoz.constFind(QStringLiteral("ObdZpracSystem"));
  d.obdobiZData = obdobi == provoz.cend() || cteniLogicke(obdobi->par, true);
  auto tolerance = [&](const QString &klic) {
    bool ok = false;
    const auto it = provoz.constFind(klic);
    const qint32 n = it == provoz.cend() ? 10 : it->par.trimmed().toInt(&ok);
    return ok || it == provoz.cend() ? n : 10;
  };
  d.toleranceVpred = tolerance(QStringLiteral("CasovaToleranceVpred"));
  d.toleranceVzad = tolerance(QStringLiteral("CasovaToleranceVzad"));
  detail = d;
  return true;
}

bool ExistujeJinyUzivatel(const QSqlDatabase &db, const QString &userName, qint32 krome) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select UserID from Users where lower(UserName) = lower(?) and UserID <> ? limit 1"),
                              {userName, krome}, r);
}

ChybaZadani KontrolaUdajuUzivatele(const QSqlDatabase &db, const DetailUzivatele &detail, bool novy) {
  const TRec_CisUzi &u = detail.rec;
  if (u.prijmeni.isEmpty())
    return {QStringLiteral("Příjmení musí být vyplněné!"), QStringLiteral("E_Prijmeni")};
  if (u.UserName.isEmpty())
    return {QStringLiteral("Uživatelské jméno musí být vyplněné!"), QStringLiteral("E_UserName")};
  if (ExistujeJinyUzivatel(db, u.UserName, novy ? 0 : u.UserID))
    return {QStringLiteral("Uživatel se zadaným uživatelským jménem již existuje!"), QStringLiteral("E_UserName")};
  if (u.elKom) {
    if (u.komEmail.isEmpty())
      return {QStringLiteral("E-mail pro elektronickou komunikaci musí být vyplněn!"), QStringLiteral("E_KomEmail")};
    if (u.komUserName.isEmpty())
      return {QStringLiteral("Uživatelské jméno pro elektronickou komunikaci musí být vyplněné!"), QStringLiteral("E_KomUserName")};
    if (u.komPOP3.isEmpty())
      return {QStringLiteral("Server pro příchozí poštu (POP3) musí být vyplněn!"), QStringLiteral("E_KomPOP3")};
    if (u.komSMTP.isEmpty())
      return {QStringLiteral("Server pro odchozí poštu (SMTP) musí být vyplněn!"), QStringLiteral("E_KomSMTP")};
  }
  return {};
}

ZamekUzivatele::ZamekUzivatele(const QSqlDatabase &db) : m_db(db) {}

ZamekUzivatele::~ZamekUzivatele() = default;

bool ZamekUzivatele::zamkni(qint32 userId) {
  uvolni();
  m_transakce = std::make_unique<hx::data::Transakce>(m_db);
  try {
    QSqlRecord r;
    if (hx::data::zamkniRadek(m_db, QStringLiteral("Users"), QStringLiteral("UserID"), userId, r)) {
      m_userId = userId;
      return true;
    }
  } catch (const EHX_Databaze &e) {
    m_transakce.reset();
    if (e.jeZamceno())
      return false;
    throw;
  }
  m_transakce.reset();
  return false;
}

void ZamekUzivatele::uvolni() {
  m_transakce.reset();
  m_userId = 0;
}

void ZamekUzivatele::potvrd() {
  if (!m_transakce)
    return;
  std::unique_ptr<hx::data::Transakce> t = std::move(m_transakce);
  m_userId = 0;
  t->commit();
}

namespace {

void pridejNastaveni(const QSqlDatabase &db, const QString &userName, const QString &typPar, const QVariant &par,
                     bool vychozi = false, const QVariant &parHex = QVariant(QMetaType(QMetaType::QString))) {
  hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par, vychozi, parHex) values (?, ?, ?, ?, ?)"),
                  {userName, typPar, par, vychozi ? 1 : 0, parHex});
}

void smazNastaveni(const QSqlDatabase &db, const QString &userName, const QStringList &k) {
  hx::data::spust(db, QStringLiteral("delete from UsersNastaveni where UserName = ? and typPar = any(?::text[])"),
                  {userName, poleKlicu(k)});
}

void ulozSeznam(const QSqlDatabase &db, const QString &userName, const QString &typPar, const QStringList &kody,
                const QString &vychozi) {
  smazNastaveni(db, userName, {typPar});
  for (const QString &kod : kody)
    pridejNastaveni(db, userName, typPar, kod, !vychozi.isEmpty() && kod == vychozi);
}

void zapisRadek(const QSqlDatabase &db, TRec_CisUzi &u, bool novy) {
  // The columns the detail edits; the database password column stays empty.
  const QVariantList hodnoty{textNeboNull(u.titul),
                             textNeboNull(u.jmeno),
                             textNeboNull(u.prijmeni),
                             textNeboNull(u.titulZa),
                             textNeboNull(u.podpis),
                             textNeboNull(u.UserName),
                             textNeboNull(u.tel),
                             textNeboNull(u.email),
                             textNeboNull(u.komEmail),
                             textNeboNull(u.komUserName),
                             textNeboNull(ZakodujHesloUzivatele(u.komPassword)),
                             textNeboNull(u.komPOP3),
                             textNeboNull(u.komSMTP),
                             textNeboNull(u.iZip.idcZp),
                             textNeboNull(ZakodujHesloUzivatele(u.iZip.pristHeslo)),
                             textNeboNull(ZakodujHesloUzivatele(u.iZip.osobniHeslo)),
                             u.duplicitniLogin ? 1 : 0,
                             u.zablokovany ? 1 : 0,
                             u.kontrolaOpravneni ? 1 : 0,
                             u.elKom ? 1 : 0,
                             u.iZip.iZip ? 1 : 0};
  const QString sloupce = QStringLiteral("titul, jmeno, prijmeni, titulZa, podpis, UserName, tel, email, komEmail, komUserName, "
                                         "komPassword, komPOP3, komSMTP, iZipIdcZp, iZipPristHeslo, iZipOsobniHeslo, "
                                         "duplicitniLogin, zablokovany, kontrolaOpravneni, elKom, iZip");
  QSqlRecord r;
  if (novy) {
    QVariantList h = hodnoty;
    h.prepend(VytvorGuid().toString(QUuid::WithoutBraces));
    hx::data::prvniRadek(db,
                         QStringLiteral("insert into Users (UserIdGuid, Password, %1) values (?, null, %2) returning *")
                             .arg(sloupce, QStringLiteral("?, ").repeated(hodnoty.size() - 1) + QLatin1Char('?')),
                         h, r);
  } else {
    QStringList prirazeni;
    for (const QString &s : sloupce.split(QStringLiteral(", ")))
      prirazeni << s + QStringLiteral(" = ?");
    QVariantList h = hodnoty;
    h << u.UserID;
    if (!hx::data::prvniRadek(db,
                              QStringLiteral("update Users set Password = null, %1 where UserID = ? returning *")
                                  .arg(prirazeni.join(QStringLiteral(", "))),
                              h, r))
      throw EHX_Databaze(QStringLiteral("Uživatel byl mezitím zrušen."));
  }
  // The row as written, with the secrets in plain text again.
  TRec_CisUzi zapsany;
  NaplnRec_CisUzi(r, zapsany);
  zapsany.komPassword = u.komPassword;
  zapsany.iZip.pristHeslo = u.iZip.pristHeslo;
  zapsany.iZip.osobniHeslo = u.iZip.osobniHeslo;
  u = zapsany;
}

void zapisMoznosti(const QSqlDatabase &db, const QString &jmeno, const MoznostiUzivatele &m) {
  for (const QList<Klic> &skupina : skupinyKlicu()) {
    smazNastaveni(db, jmeno, klice(skupina));
    for (const Klic &k : skupina) {
      const QString klic = QString::fromLatin1(k.klic);
      switch (k.druh) {
      case Druh::Logicka:
        pridejNastaveni(db, jmeno, klic, m.*k.logicka ? QStringLiteral("True") : QStringLiteral("False"));
        break;
      case Druh::LogickaMinusJedna:
        pridejNastaveni(db, jmeno, klic, m.*k.logicka ? QStringLiteral("-1") : QStringLiteral("0"));
        break;
      case Druh::Text:
        pridejNastaveni(db, jmeno, klic, m.*k.text);
        break;
      case Druh::TextOrez:
        pridejNastaveni(db, jmeno, klic, (m.*k.text).trimmed());
        break;
      case Druh::Heslo:
        pridejNastaveni(db, jmeno, klic, QVariant(QMetaType(QMetaType::QString)), false,
                        textNeboNull(ZakodujHesloUzivatele(m.*k.text)));
        break;
      }
    }
  }
}

void zapisDetail(const QSqlDatabase &db, DetailUzivatele &d, bool novy) {
  zapisRadek(db, d.rec, novy);
  const QString jmeno = d.rec.UserName;
  // A new user is written after the same deletes as a correction: rows an earlier user of the same
  // name left behind would otherwise be inherited or collide with the new ones.
  ulozSeznam(db, jmeno, QStringLiteral("PRC"), d.pracoviste, d.vychoziPracoviste);
  for (int i = 0; i < 4; ++i) {
    const QString typ = QString::fromLatin1(kParametry[i]);
    hx::data::spust(db, QStringLiteral("delete from UsersParametry where UserName = ? and typPar = ?"), {jmeno, typ});
    const QMap<QString, QString> &hodnoty = parametry(d, i);
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
      if (!it.key().isEmpty() && !it.value().isEmpty())
        hx::data::spust(db, QStringLiteral("insert into UsersParametry (UserName, typPar, parName, parValue) values (?, ?, ?, ?)"),
                        {jmeno, typ, it.key(), it.value()});
  }
  ulozSeznam(db, jmeno, QStringLiteral("CEK"), d.cekarny, {});
  ulozSeznam(db, jmeno, QStringLiteral("OBJKNIHY"), d.knihy, d.vychoziKniha);
  zapisMoznosti(db, jmeno, d.moznosti);
  hx::data::spust(db, QStringLiteral("delete from UsersOpravneni where UserName = ?"), {jmeno});
  if (novy || d.rec.kontrolaOpravneni) {
    QStringList zapsane;
    for (const QString &s : std::as_const(d.skupiny))
      if (!zapsane.contains(s)) {
        hx::data::spust(db, QStringLiteral("insert into UsersOpravneni (UserName, skupina) values (?, ?)"), {jmeno, s});
        zapsane << s;
      }
  }
  smazNastaveni(db, jmeno, {QStringLiteral("ObdZpracSystem")});
  pridejNastaveni(db, jmeno, QStringLiteral("ObdZpracSystem"), d.obdobiZData ? QStringLiteral("-1") : QStringLiteral("0"));
  smazNastaveni(db, jmeno, {QStringLiteral("CasovaToleranceVpred"), QStringLiteral("CasovaToleranceVzad")});
  // An empty field writes no row, so the default applies, as it does for a user who never had one.
  if (d.toleranceVpred)
    pridejNastaveni(db, jmeno, QStringLiteral("CasovaToleranceVpred"), QString::number(*d.toleranceVpred));
  if (d.toleranceVzad)
    pridejNastaveni(db, jmeno, QStringLiteral("CasovaToleranceVzad"), QString::number(*d.toleranceVzad));
}

} // namespace

void UlozDetailUzivatele(const QSqlDatabase &db, DetailUzivatele &detail, bool novy, ZamekUzivatele &zamek) {
  DetailUzivatele d = detail;
  if (novy) {
    hx::data::Transakce t(db);
    zapisDetail(db, d, true);
    t.commit();
    detail = d;
    return;
  }
  if (!zamek.aktivni() || zamek.userId() != d.rec.UserID)
    throw EHX_Databaze(QStringLiteral("Záznam uživatele není uzamčen pro opravu."));
  try {
    zapisDetail(db, d, false);
    zamek.potvrd();
  } catch (...) {
    zamek.uvolni();
    throw;
  }
  detail = d;
}

} // namespace hx::session
