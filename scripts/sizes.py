#!/usr/bin/env python3
# Lists the source files over 1 000 lines and the functions over 100 lines, largest first, so that a
# change can see what it grew. It prints and fails nothing: size is a place to look, not a verdict.
#
#   scripts/sizes.py [--files N] [--functions N] [--tests] [folder...]   (default: src/)
import argparse
import os
import re
import sys

SOURCE_ENDINGS = ('.cpp', '.h')
# Words before a block that make it something other than a function body.
NOT_A_FUNCTION = re.compile(r'\b(namespace|class|struct|union|enum)\b[^()]*$|=\s*$|\b(if|for|while|switch|catch|do|else)\b')


def strip_code(text):
    """The text with comments, string and character literals blanked (newlines kept), so braces and
    parentheses can be counted."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ')' + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            j = min(j + 1, n)
            out.append(' ' * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def functions(path):
    """(name, first line, line count) of every function body in a file, lambdas inside bodies counted
    with their function."""
    code = strip_code(open(path, encoding='utf-8', errors='replace').read())
    found = []
    depth = 0
    # Braces of namespaces, classes and other non-function blocks we are inside.
    scopes = []
    header_start = 0
    body = None  # (name, start line, depth at which the body opened)
    line = 1
    for i, c in enumerate(code):
        if c == '\n':
            line += 1
        elif c == '{':
            if body is None:
                head = code[header_start:i]
                flat = ' '.join(head.split())
                m = re.search(r'([~\w:<>]+)\s*\([^{}]*\)[^(){};]*$', flat)
                if m and not NOT_A_FUNCTION.search(flat.split('(')[0]) and not flat.rstrip().endswith('='):
                    body = (m.group(1), line, depth)
                else:
                    scopes.append(depth)
            depth += 1
            header_start = i + 1
        elif c == '}':
            depth -= 1
            if body is not None and depth == body[2]:
                found.append((body[0], body[1], line - body[1] + 1))
                body = None
            elif scopes and scopes[-1] == depth:
                scopes.pop()
            header_start = i + 1
        elif c == ';' and body is None:
            header_start = i + 1
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--files', type=int, default=1000, help='list files over this many lines')
    ap.add_argument('--functions', type=int, default=100, help='list functions over this many lines')
    ap.add_argument('--tests', action='store_true', help='include the tests folders')
    ap.add_argument('folders', nargs='*')
    args = ap.parse_args()
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folders = args.folders or [os.path.join(top, 'src')]
    paths = []
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            if not args.tests:
                dirs[:] = [d for d in dirs if d not in ('tests', 'fuzz')]
            paths += [os.path.join(root, f) for f in files if f.endswith(SOURCE_ENDINGS)]
    big_files, big_functions = [], []
    for p in sorted(paths):
        rel = os.path.relpath(p, top)
        with open(p, encoding='utf-8', errors='replace') as f:
            count = sum(1 for _ in f)
        if count > args.files:
            big_files.append((count, rel))
        for name, start, length in functions(p):
            if length > args.functions:
                big_functions.append((length, f'{rel}:{start}', name))
    print(f'files over {args.files} lines: {len(big_files)}')
    for count, rel in sorted(big_files, reverse=True):
        print(f'  {count:6d}  {rel}')
    print(f'functions over {args.functions} lines: {len(big_functions)}')
    for length, where, name in sorted(big_functions, reverse=True):
        print(f'  {length:6d}  {where}  {name}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
