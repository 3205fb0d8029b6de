// libjpeg, opened with the first JPEG picture the program reads or writes.
#include "platform/odlozene_knihovny.h"

#if defined(__x86_64__)
// Names libjpeg under the key jpeg, then ties to that key the calls that compress into and
// decompress out of memory, from the error setup to the finish and destroy calls. On targets other
// than x86-64 the list is empty.
HX_ODLOZENA_KNIHOVNA(jpeg, "libjpeg.so.62")
HX_ODLOZENA_FUNKCE(jpeg, jpeg_CreateCompress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_CreateDecompress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_destroy_compress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_destroy_decompress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_finish_compress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_finish_decompress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_mem_dest)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_mem_src)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_read_header)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_read_scanlines)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_set_defaults)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_set_quality)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_start_compress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_start_decompress)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_std_error)
HX_ODLOZENA_FUNKCE(jpeg, jpeg_write_scanlines)
#endif
