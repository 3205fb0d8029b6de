// libxlsxwriter, opened with the first spreadsheet the program writes: it brings libcrypto along, which
// the program otherwise loads only with its first certificate or signature.
#include "platform/odlozene_knihovny.h"

#if defined(__x86_64__)
HX_ODLOZENA_KNIHOVNA(xlsx, "libxlsxwriter.so.4")
HX_ODLOZENA_FUNKCE(xlsx, format_set_bold)
HX_ODLOZENA_FUNKCE(xlsx, format_set_num_format)
HX_ODLOZENA_FUNKCE(xlsx, lxw_strerror)
HX_ODLOZENA_FUNKCE(xlsx, workbook_add_format)
HX_ODLOZENA_FUNKCE(xlsx, workbook_add_worksheet)
HX_ODLOZENA_FUNKCE(xlsx, workbook_close)
HX_ODLOZENA_FUNKCE(xlsx, workbook_new)
HX_ODLOZENA_FUNKCE(xlsx, worksheet_set_column)
HX_ODLOZENA_FUNKCE(xlsx, worksheet_write_number)
HX_ODLOZENA_FUNKCE(xlsx, worksheet_write_string)
#endif
