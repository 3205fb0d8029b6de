// Fixtures of the appointment and waiting-room tests: the desk's signed-in session with two appointment books of
// the user, weekly working hours put in directly, bookings, reminders and waiting rooms.
#pragma once

#include "desk/flow/objednavky.h"
#include "desk/tests/desk_fixture.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

namespace hx::objednavky::testing {

using hx::desk::testing::pockej;
using hx::desk::testing::poOtevreniOkna;

/// HX_SNIMEK_OKEN=<folder>: the window drawn at the nurse's screen size (1366 × 768 less the main window's frame) or
/// at its own size for a dialog, to look at.
inline void snimek(QWidget *okno, const QString &nazev, QSize velikost = {}) {
  const QString slozka = qEnvironmentVariable("HX_SNIMEK_OKEN");
  if (slozka.isEmpty())
    return;
  QWidget *w = okno->window();
  if (velikost.isValid())
    w->resize(velikost);
  QApplication::processEvents();
  QImage obraz(w->size(), QImage::Format_ARGB32);
  obraz.fill(Qt::white);
  w->render(&obraz);
  obraz.save(slozka + QLatin1Char('/') + nazev + QStringLiteral(".png"));
}

/// A weekly working interval "hh:mm" of a book (week 0 every week, the day its weekday from 1), put in directly: the
/// books' codebook has no editor of the standard hours.
inline void pracovniDoba(const QSqlDatabase &db, const QUuid &kniha, int tyden, int den, const char *od, const char *doCasu) {
  hx::data::spust(db,
                  QStringLiteral("insert into CisObjednaciKnihyPracovniDoba (id, objednaciKnihaId, tyden, den, od, \"do\") "
                                 "values (?, ?, ?, ?, ?, ?)"),
                  {QUuid::createUuid().toString(QUuid::WithoutBraces), kniha.toString(QUuid::WithoutBraces), tyden, den,
                   QDateTime(QDate(1899, 12, 30), QTime::fromString(QLatin1String(od), QStringLiteral("hh:mm"))),
                   QDateTime(QDate(1899, 12, 30), QTime::fromString(QLatin1String(doCasu), QStringLiteral("hh:mm")))});
}

class FlowSuite : public hx::desk::testing::DeskSuite {
protected:
  void SetUp() override {
    DeskSuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"SMSKomunikaceVazba", "SMSKomunikace", "Objednavky", "CisObjednaciKnihyPracovniDoba",
                          "Cekarna"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql(QStringLiteral("delete from UsersNastaveni where typPar in ('OBJKNIHY', 'CEK')"));
    sql(QStringLiteral("delete from CisObjednaciKnihy"));
    sql(QStringLiteral("delete from CisCekarny"));
    knihaA = kniha(QStringLiteral("A"), QStringLiteral("Ordinace MUDr. Lékaře"),
                   QStringLiteral("Pripominame #osetreni# dne #DATUM# (#Den_V_Tydnu#) v #CAS#."));
    knihaB = kniha(QStringLiteral("B"), QStringLiteral("Sestra"), {});
    dm->Rec_Param_HodnoceniObjednavek = {true, QStringLiteral("clPurple"), QStringLiteral("clRed"),
                                         QStringLiteral("clBlue"), QStringLiteral("clGreen")};
  }

  /// A book of the user.
  QUuid kniha(const QString &kod, const QString &nazev, const QString &vzor) {
    const QUuid id = QUuid::createUuid();
    sql(QStringLiteral("insert into CisObjednaciKnihy (id, kod, nazev, vzorSms) values (?, ?, ?, ?)"),
        {id.toString(QUuid::WithoutBraces), kod, nazev, vzor});
    sql(QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'OBJKNIHY', ?)"), {uzivatel(), kod});
    return id;
  }
  /// A weekly working interval "hh:mm".
  static void tydenni(const QUuid &kniha, int tyden, int den, const char *od, const char *doCasu) {
    pracovniDoba(db(), kniha, tyden, den, od, doCasu);
  }
  /// A booking; returns its id.
  static QUuid objednavka(const QUuid &kniha, const QDateTime &zacatek, int doba, qint32 pacId = 0,
                          const QString &pacient = QStringLiteral("Host Hostovský"), const QString &telefon = {}) {
    const QUuid id = QUuid::createUuid();
    sql(QStringLiteral("insert into Objednavky (id, knihaId, pacId, pacient, zacatekOsetreni, dobaOsetreni, textOsetreni, "
                       "telefon) values (?, ?, ?, ?, ?, ?, 'kontrola', ?)"),
        {id.toString(QUuid::WithoutBraces), kniha.toString(QUuid::WithoutBraces),
         pacId ? QVariant(pacId) : QVariant(QMetaType(QMetaType::Int)),
         pacId ? QVariant(QMetaType(QMetaType::QString)) : QVariant(pacient), zacatek, doba,
         telefon.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(telefon)});
    return id;
  }
  /// A reminder of the booking, sent or still queued.
  static QUuid pripomenuti(const QUuid &obj, bool odeslana) {
    const QUuid id = QUuid::createUuid();
    sql(QStringLiteral("insert into SMSKomunikace (id, smerZpravy, telCislo, zprava, zarazeni, odeslani) values (?, '1', "
                       "'777123456', 'text', localtimestamp, ?)"),
        {id.toString(QUuid::WithoutBraces), odeslana ? QVariant(QDateTime::currentDateTime()) : QVariant(QMetaType(QMetaType::QDateTime))});
    sql(QStringLiteral("insert into SMSKomunikaceVazba (smsId, vazbaId, vznikVazby, typVazby) values (?, ?, localtimestamp, "
                       "'Objednavky')"),
        {id.toString(QUuid::WithoutBraces), obj.toString(QUuid::WithoutBraces)});
    return id;
  }
  /// A waiting room, and the user's when `uzivatele` is set.
  static void cekarna(const QString &kod, const QString &naz, bool uzivatele = true, bool hlidat = false) {
    sql(QStringLiteral("insert into CisCekarny (kod, naz, hlidatOdchod) values (?, ?, ?)"), {kod, naz, hlidat ? 1 : 0});
    if (uzivatele)
      sql(QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, 'CEK', ?)"), {uzivatel(), kod});
  }
  /// The next date on or after today with that ISO weekday.
  static QDate pristi(int denTydne, int poTydnech = 0) {
    QDate d = QDate::currentDate().addDays(1);
    while (d.dayOfWeek() != denTydne)
      d = d.addDays(1);
    return d.addDays(7 * poTydnech);
  }
  static QDateTime v(QDate d, const char *cas) {
    return QDateTime(d, QTime::fromString(QLatin1String(cas), QStringLiteral("hh:mm")));
  }

  QUuid knihaA, knihaB;
};

} // namespace hx::objednavky::testing
