-- The application's users reach the practice data through the role hx_user; rights inside the
-- program are the program's own.
do $$
begin
  if not exists (select from pg_roles where rolname = 'hx_user') then
    create role hx_user nologin;
  end if;
end
$$;
grant usage on schema public to hx_user;
grant select, insert, update, delete on all tables in schema public to hx_user;
grant usage, select, update on all sequences in schema public to hx_user;
grant execute on all functions in schema public to hx_user;

-- Administrators of the program and operators of the database archive are members of these roles;
-- an administrator may create and drop the roles of the program's users.
do $$
begin
  if not exists (select from pg_roles where rolname = 'hx_admin') then
    create role hx_admin nologin createrole;
  end if;
  if not exists (select from pg_roles where rolname = 'hx_backup') then
    create role hx_backup nologin;
  end if;
end
$$;
grant hx_user to hx_admin;
grant hx_user to hx_backup;
grant pg_read_all_data to hx_backup;
