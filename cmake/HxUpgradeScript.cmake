# Builds the upgrade script resource from db/VERZEDB.xml.in: the files of db/schema, in name order,
# become the SQL items of the step that creates a new database.
file(GLOB schema_files ${SCHEMA_DIR}/*.sql)
list(SORT schema_files)
set(items "")
foreach(f IN LISTS schema_files)
  file(READ ${f} sql)
  string(REPLACE "]]>" "]]]]><![CDATA[>" sql "${sql}")
  get_filename_component(name ${f} NAME)
  string(APPEND items "      <pozn>${name}</pozn>\n      <SQL><![CDATA[${sql}]]></SQL>\n")
endforeach()
set(HX_BASE_SCHEMA "${items}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
