-- The roles of the practice database and what the server lets each of them do. The program's function
-- and data rights are its own; these grants are the floor under them that a plain SQL client cannot
-- pass.
--   hx_user   every application user's login is a member; reads and writes the practice data
--   hx_admin  administrators of the program; manage the users' logins and the administration tables
--   hx_backup operators of the database archive; read everything
--   hx_owner  owns the database and its objects; it never logs in except for the restore of an archive,
--             which runs under it so that no statement of an archive has superuser rights
do $$
begin
  if not exists (select from pg_roles where rolname = 'hx_user') then
    create role hx_user nologin;
  end if;
  if not exists (select from pg_roles where rolname = 'hx_admin') then
    create role hx_admin nologin createrole;
  end if;
  if not exists (select from pg_roles where rolname = 'hx_backup') then
    create role hx_backup nologin;
  end if;
  if not exists (select from pg_roles where rolname = 'hx_owner') then
    create role hx_owner nologin;
  end if;
end
$$;
grant hx_user to hx_admin;
grant hx_user to hx_backup;
grant pg_read_all_data to hx_backup;
-- Administrators change the structure of what the owner holds.
grant hx_owner to hx_admin;

grant usage on schema public to hx_user;
grant select, insert, update, delete on all tables in schema public to hx_user;
grant usage, select, update on all sequences in schema public to hx_user;
grant execute on all functions in schema public to hx_user;

-- The users, the rights, their groups and memberships and the structure versions are written by
-- administrators only; a user blocked in the program cannot unblock himself or widen his rights.
revoke insert, update, delete, truncate on Users, CisOpravneni, CisSkupinyOpravneni, CisOpravneniSkupin,
  UsersOpravneni, Versions from hx_user;
grant select, insert, update, delete on Users, CisOpravneni, CisSkupinyOpravneni, CisOpravneniSkupin,
  UsersOpravneni, Versions to hx_admin;

-- A user reads the stored secrets of his own row only, through V_UsersHesla and V_UsersNastaveniHesla.
revoke select on Users, UsersNastaveni from hx_user;
grant select (UserID, UserIdGuid, prijmeni, jmeno, titul, titulZa, UserName, tel, email, podpis, elKom, komEmail,
  komUserName, komPOP3, komSMTP, iZip, iZipIdcZp, okruh_MUDR, duplicitniLogin, zablokovany, kontrolaOpravneni)
  on Users to hx_user;
grant select (UserName, typPar, par, vychozi) on UsersNastaveni to hx_user;
grant select on Users, UsersNastaveni to hx_admin;

-- The key of the stored secrets is the database's own and is never rewritten.
revoke insert, update, delete, truncate on KlicZakodovani from hx_user;
