#!/usr/bin/env python3
"""Updates the three catalogues from the sources (lupdate) and fills their translations from
translations/textos*.tsv (one file per area, so that areas add texts apart): one text per line, tab-separated: context, Portuguese source,
English (United Kingdom), Spanish (Argentina). Line ends inside texts are written as \\n.
Portuguese entries translate to themselves."""
import csv, os, subprocess, sys
import xml.etree.ElementTree as ET

raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
tsdir = os.path.join(raiz, 'translations')
lupdate = next((p for p in ('/usr/lib/qt5/bin/lupdate', 'lupdate') if os.path.exists(p) or p == 'lupdate'))
subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', os.path.join(raiz, 'src'),
                '-ts'] + [os.path.join(tsdir, f'nelvi_{l}.ts') for l in ('pt_BR', 'en_GB', 'es_AR')],
               check=True)

def des(s):
    return s.replace('\\n', '\n').replace('\\t', '\t')

tabela = {}
for nome in sorted(f for f in os.listdir(tsdir) if f.startswith('textos') and f.endswith('.tsv')):
  with open(os.path.join(tsdir, nome), encoding='utf-8') as f:
    for n, linha in enumerate(csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE), 1):
        if not linha or linha[0].startswith('#'):
            continue
        if len(linha) != 4:
            sys.exit(f'{nome}:{n}: four columns expected')
        ctx, src, en, es = map(des, linha)
        tabela[(ctx, src)] = {'en_GB': en, 'es_AR': es}

faltam = set()
for loc in ('pt_BR', 'en_GB', 'es_AR'):
    caminho = os.path.join(tsdir, f'nelvi_{loc}.ts')
    arvore = ET.parse(caminho)
    for ctx in arvore.getroot().iter('context'):
        nome = ctx.findtext('name')
        for msg in ctx.iter('message'):
            src = msg.findtext('source')
            tr = msg.find('translation')
            if loc == 'pt_BR':
                texto = src
            elif (nome, src) in tabela:
                texto = tabela[(nome, src)][loc]
            else:
                faltam.add((nome, src))
                continue
            tr.text = texto
            tr.attrib.pop('type', None)
    arvore.write(caminho, encoding='utf-8', xml_declaration=True)

for ctx, src in sorted(faltam):
    print(f'untranslated: {ctx}\t{src!r}')
