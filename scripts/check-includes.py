#!/usr/bin/env python3
"""Checks the project includes against the targets' links and the module order.

Every module exports the same include root (src/), so a source compiles even when it includes a header
of a library its target does not link; this check closes that gap. It reads the compile database
(compile_commands.json) and the target graph the configure step writes (hx-targets.tsv), and fails when
  - a source includes a project header of a library that its target neither is nor links, directly or
    through the PUBLIC links of what it links;
  - a module's source includes a header of a module later in the building order (core/ and platform/
    thus never reach ui/ or app/);
  - a module's library links a library of a later module.
Usage: check-includes.py <build folder>
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)
TARGET_OF_OBJECT = re.compile(r'CMakeFiles/([^/]+)\.dir/')


def read_graph(path):
    source_root, modules, targets = None, [], {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            cells = line.rstrip('\n').split('\t')
            if cells[0] == '#source':
                source_root = cells[1]
            elif cells[0] == '#modules':
                modules = [m for m in cells[1].split('|') if m]
            elif len(cells) == 6:
                name, kind, folder, sources, links, interface = cells
                targets[name] = {
                    'kind': kind,
                    'folder': os.path.normpath(folder),
                    'sources': [os.path.normpath(os.path.join(folder, s)) for s in sources.split('|') if s],
                    'links': [l for l in links.split('|') if l],
                    'interface': [l for l in interface.split('|') if l],
                }
    return source_root, modules, targets


def link_name(entry, usage):
    """The target an entry of a link list names, or None. `$<LINK_ONLY:x>` carries no headers."""
    if entry.startswith('::@'):
        return None
    if entry.startswith('$<LINK_ONLY:'):
        return None if usage else entry[len('$<LINK_ONLY:'):-1]
    m = re.fullmatch(r'\$<BUILD_INTERFACE:([^>]+)>', entry)
    if m:
        return m.group(1)
    return None if entry.startswith('$<') else entry


def headers_reachable(name, targets):
    """The targets whose headers `name` may include: itself, what it links, and their PUBLIC links."""
    seen = {name}
    stack = [link_name(l, True) for l in targets[name]['links']]
    while stack:
        t = stack.pop()
        if not t or t in seen or t not in targets:
            continue
        seen.add(t)
        stack.extend(link_name(l, True) for l in targets[t]['interface'])
    return seen


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    source_root, modules, targets = read_graph(os.path.join(build, 'hx-targets.tsv'))
    src = os.path.join(source_root, 'src')
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        commands = json.load(f)

    # Object libraries are Qt's generated resource parts; their sources are not the project's.
    libraries = {n: t for n, t in targets.items() if t['kind'] in ('STATIC_LIBRARY', 'SHARED_LIBRARY', 'INTERFACE_LIBRARY')}
    listed_by = {}
    for n, t in libraries.items():
        for s in t['sources']:
            listed_by.setdefault(s, set()).add(n)
    # The module of a folder: its index in the building order and its library.
    module_dirs = [os.path.normpath(os.path.join(source_root, m)) for m in modules]
    module_library = {i: n for i, d in enumerate(module_dirs) for n, t in libraries.items() if t['folder'] == d}

    def module_of(path):
        best = None
        for i, d in enumerate(module_dirs):
            if path.startswith(d + os.sep) and (best is None or len(d) > len(module_dirs[best])):
                best = i
        return best

    def owners(header):
        if header in listed_by:
            return listed_by[header]
        folder = os.path.dirname(header)
        best = []
        for n, t in libraries.items():
            d = t['folder']
            if folder == d or folder.startswith(d + os.sep):
                if not best or len(d) > len(libraries[best[0]]['folder']):
                    best = [n]
                elif len(d) == len(libraries[best[0]]['folder']):
                    best.append(n)
        return set(best)

    # The files to read: every compiled source of the project, and the headers each target lists;
    # nothing the build generates (the build folder may lie inside the source tree).
    generated = {build} | {os.path.normpath(c['directory']) for c in commands}

    def ours(path):
        return (path.startswith(source_root + os.sep) and os.path.isfile(path) and
                not any(path.startswith(g + os.sep) for g in generated))

    files = {}
    for c in commands:
        path = os.path.normpath(os.path.join(c['directory'], c['file']))
        out = c.get('output') or (re.search(r'\s-o\s+(\S+)', c.get('command', '')) or [None, ''])[1]
        m = TARGET_OF_OBJECT.search(out)
        if m and m.group(1) in targets and ours(path):
            files.setdefault(path, set()).add(m.group(1))
    for n, t in targets.items():
        for s in t['sources']:
            if ours(s) and s.endswith(('.h', '.hpp')) and os.path.isfile(s):
                files.setdefault(s, set()).add(n)

    reachable = {n: headers_reachable(n, targets) for n in targets}
    faults = []
    for path, users in sorted(files.items()):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        own_module = module_of(path)
        for m in INCLUDE.finditer(text):
            kind, name = m.group(1), m.group(2)
            candidates = ([os.path.join(os.path.dirname(path), name)] if kind == '"' else []) + [os.path.join(src, name)]
            header = next((os.path.normpath(p) for p in candidates if os.path.isfile(p)), None)
            if not header or not header.startswith(src + os.sep):
                continue
            line = text.count('\n', 0, m.start()) + 1
            where = f'{os.path.relpath(path, source_root)}:{line}'
            owned = owners(header)
            for user in sorted(users):
                if owned and not owned & reachable[user]:
                    faults.append(f'{where}: includes "{name}" of {"/".join(sorted(owned))}, '
                                  f'which {user} does not link')
            theirs = module_of(header)
            if own_module is not None and theirs is not None and theirs > own_module:
                faults.append(f'{where}: includes "{name}" of {modules[theirs]}, '
                              f'a module built after {modules[own_module]}')

    for i, n in module_library.items():
        for l in targets[n]['links']:
            t = link_name(l, False)
            for j, m in module_library.items():
                if t == m and j > i:
                    faults.append(f'{modules[i]}: {n} links {m} of {modules[j]}, a module built after it')

    if not files:
        faults.append('no project source found in the compile database')
    for f in faults:
        print(f, file=sys.stderr)
    print(f'check-includes: {len(files)} files, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
