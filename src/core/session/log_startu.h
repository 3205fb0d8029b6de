// The diagnostic category of the program's start: its milestones, for timing; silent unless switched on
// (QT_LOGGING_RULES="hx.start.info=true").
#pragma once

#include <QtCore/QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(hxStart)
