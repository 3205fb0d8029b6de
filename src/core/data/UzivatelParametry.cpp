// The user's options with the values of a new object.
#include "core/data/UzivatelParametry.h"

TUzivatelParametry::TUzivatelParametry(QObject *owner) : QObject(owner) {}
