// What the main menu says of an action that is off for a reason of the session: why, and where it is set.
#pragma once

#include <QtCore/QString>

namespace hx::shell {

/// Why the password is not changed in the program: a domain account's, or the operating-system account's login.
QString duvodBezZmenyHesla(bool domena);
/// Why the workplace is not chosen: the user's only workplace `jedine`, or none when it is empty.
QString duvodBezVolbyPracoviste(const QString &jedine);
/// A sign-in only to manage the users has no workplace.
QString duvodBezVolbyPracovisteSpravy();
/// The accounting export is offered by its settings file alone: where the file goes and what it holds.
QString jakZapnoutMagma();
/// The waiting room overview lists the user's waiting rooms: he has none, and where they are made and given.
QString duvodBezCekarny();
/// The accounts overview opens only in the debugging mode: how it is started, and where the accounts are meanwhile.
QString duvodBezPrehleduUctu();

} // namespace hx::shell
