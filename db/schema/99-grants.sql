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

-- A certificate kept in the database belongs to the user who imported it: only he reads its file and its
-- password, unless the practice's parameters name it for a service every user calls (shared by its owner's
-- own save, so that nobody shares a colleague's key by naming it). Chain certificates hold no key and are
-- read by all; the archive operators read every row.
alter table CisCertifikaty enable row level security;
drop policy if exists CisCertifikaty_cteni on CisCertifikaty;
create policy CisCertifikaty_cteni on CisCertifikaty for select to hx_user
  using (JeVlastniUzivatel(UserName) or spolecny = 1 or upper(coalesce(format, '')) <> 'PFX');
drop policy if exists CisCertifikaty_zaloha on CisCertifikaty;
create policy CisCertifikaty_zaloha on CisCertifikaty for select to hx_backup using (true);
drop policy if exists CisCertifikaty_vlozeni on CisCertifikaty;
create policy CisCertifikaty_vlozeni on CisCertifikaty for insert to hx_user with check (JeVlastniUzivatel(UserName));
drop policy if exists CisCertifikaty_vlastni on CisCertifikaty;
create policy CisCertifikaty_vlastni on CisCertifikaty for update to hx_user
  using (JeVlastniUzivatel(UserName)) with check (JeVlastniUzivatel(UserName));
drop policy if exists CisCertifikaty_zruseni on CisCertifikaty;
create policy CisCertifikaty_zruseni on CisCertifikaty for delete to hx_user using (true);

-- The per-user tables: every practice user reads them (whose workplaces, waiting rooms and books), each
-- writes his own rows only; administrators write everybody's.
do $$
declare
  t text[];
begin
  foreach t slice 1 in array array[
      ['Settings', 'UserID in (select UserID from Users where JeVlastniUzivatel(UserName))'],
      ['UsersNastaveni', 'JeVlastniUzivatel(UserName)'],
      ['UsersParametry', 'JeVlastniUzivatel(UserName)'],
      ['UsersVychoziNastaveniFormularu', 'UserId in (select UserIdGuid from Users where JeVlastniUzivatel(UserName))'],
      ['UsersIZipKlice', 'JeVlastniUzivatel(UserName)']] loop
    execute format('alter table %s enable row level security', t[1]);
    execute format('drop policy if exists %1$s_cteni on %1$s', t[1]);
    execute format('create policy %1$s_cteni on %1$s for select to hx_user using (true)', t[1]);
    execute format('drop policy if exists %1$s_vlastni on %1$s', t[1]);
    execute format('create policy %1$s_vlastni on %1$s for all to hx_user using (%2$s) with check (%2$s)', t[1], t[2]);
    execute format('drop policy if exists %1$s_spravci on %1$s', t[1]);
    execute format('create policy %1$s_spravci on %1$s for all to hx_admin using (true) with check (true)', t[1]);
  end loop;
end
$$;

-- The event log keeps what happened: practice users add to it and read it, nobody of them rewrites it.
revoke update, delete, truncate on AplikacniLog from hx_user;
