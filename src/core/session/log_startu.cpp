// The diagnostic category of the program's start.
#include "core/session/log_startu.h"

Q_LOGGING_CATEGORY(hxStart, "hx.start", QtWarningMsg)
