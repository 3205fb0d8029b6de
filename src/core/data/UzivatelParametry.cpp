// The user's options with the values of a new object.
#include "core/data/UzivatelParametry.h"

#include <QtCore/QDir>

TUzivatelParametry::TUzivatelParametry(QObject *owner) : QObject(owner) {}

QString SlozkaVymeny() { return QDir::homePath() + QLatin1Char('/'); }
