"""check.py FOLDER: judges the tables that a soak left, read with dbfread, against its workers' logs."""

import json
import sys
from collections import Counter, defaultdict
from pathlib import Path

from dbfread import DBF

ENTRY, EXIT = 1, 2
ABSENT = 0  # the ticket of a document that is not stored
KINDS_OF_WORK = ('entry', 'exit', 'sale', 'correction', 'modification')
REPEATED_ON_LINES = ('no_corre', 'no_fact', 'no_venta', 'fecha', 'ref')


def hundredths(number):
    return round((number or 0) * 100)


def read_attempts(folder):
    """By ticket, and so each desk's in order. One whose worker died before the answer has no 'saved'."""
    attempts = defaultdict(dict)
    for log in folder.glob('*.log'):
        for line in log.read_text().split('\n')[:-1]:
            fact = json.loads(line)
            attempts[fact['ticket']].update(fact)
    return dict(sorted(attempts.items()))


class Year:
    def __init__(self, folder):
        def table(name):
            return list(DBF(folder / f'{name}.DBF', encoding='cp1252', lowernames=True))

        self.headers, self.lines, self.items = table('IN_GLOSA'), table('IN_TRANS'), table('IN_ITEMS')
        [self.counters] = table('IN_NTRAN')
        self.attempts = read_attempts(folder)

    def version_faults(self):
        """A document must be as it was last acknowledged, or as a later attempt that got no answer left it."""
        possible = defaultdict(lambda: {ABSENT})
        numbers = {}
        for ticket, attempt in self.attempts.items():
            name = attempt['document']
            if attempt['replaces'] not in possible[name]:
                yield f'{name} was read as version {attempt["replaces"]}, not one of {possible[name]}'
            outcomes = {True: {ticket}, False: {attempt['replaces']}, None: {ticket, attempt['replaces']}}
            possible[name] = outcomes[attempt.get('saved')]
            if attempt.get('saved'):
                numbers.setdefault(name, attempt['number'])

        stored = {header['ref']: header for header in self.headers}
        if len(stored) != len(self.headers):
            yield 'a document is stored twice'
        for name in stored.keys() | possible.keys():
            version = stored[name]['no_fact'] if name in stored else ABSENT
            if version not in possible[name]:
                yield f'{name} is stored as version {version}, not one of {possible[name]}'
            elif name in numbers and stored[name]['no_orden'] != numbers[name]:
                yield f'{name} has lost the number that it was given'

    def wholeness_faults(self):
        lines_of = defaultdict(list)
        for line in self.lines:
            lines_of[line['e_s'], line['no_orden']].append(line)
        for header in self.headers:
            lines = lines_of.pop((header['e_s'], header['no_orden']), [])
            found = [[line['cod_prod'], hundredths(line['cantidad']), hundredths(line['imp_fac_bs'])] for line in lines]
            if found != self.attempts.get(header['no_fact'], {}).get('lines'):
                yield f'{header["ref"]} does not have the lines that were typed'
            if any(line[field] != header[field] for line in lines for field in REPEATED_ON_LINES):
                yield f'{header["ref"]} has lines that disagree with its header'
        for e_s, number in lines_of:
            yield f'the lines of kind {e_s} and number {number} have no header'

    def numbering_faults(self):
        series = {
            'no_corre': [header['no_corre'] for header in self.headers],
            'no_entrada': [header['no_orden'] for header in self.headers if header['e_s'] == ENTRY],
            'no_salida': [header['no_orden'] for header in self.headers if header['e_s'] == EXIT],
            'no_venta': [header['no_venta'] for header in self.headers if header['no_venta']],
        }
        for counter, numbers in series.items():
            if sorted(numbers) != list(range(1, self.counters[counter] + 1)):
                yield f'the series {counter} does not run from 1 to its counter, each number once'

    def stock_faults(self):
        stock = Counter()
        for line in sorted(self.lines, key=lambda line: line['no_corre']):
            stock[line['cod_prod']] += hundredths(line['cantidad']) * (1 if line['e_s'] == ENTRY else -1)
            if stock[line['cod_prod']] < 0:
                yield f'{line["ref"]} takes more of {line["cod_prod"]} than there was'
        for item in self.items:
            if hundredths(item['cantidad']) != stock[item['cod_prod']]:
                yield f'{item["cod_prod"]} holds {item["cantidad"]}, and its lines say {stock[item["cod_prod"]] / 100}'


def report(folder):
    """Prints the figures and the faults, and answers whether all is well."""
    year = Year(folder)
    attempts = year.attempts.values()
    saved = Counter(attempt['work'] for attempt in attempts if attempt.get('saved'))
    cut_short = {attempt['ticket'] for attempt in attempts if 'saved' not in attempt}
    seen = {header['no_fact'] for header in year.headers} | {attempt['replaces'] for attempt in attempts}
    print(f'{saved.total()} acknowledged:', ', '.join(f'{work} {saved[work]}' for work in KINDS_OF_WORK))
    print(f'{len(attempts) - saved.total() - len(cut_short)} refused')
    print(f'{len(cut_short)} cut short, of which {len(cut_short & seen)} took effect')
    print(f'{len(year.headers)} documents and {len(year.lines)} lines stored')

    faults = [*year.version_faults(), *year.wholeness_faults(), *year.numbering_faults(), *year.stock_faults()]
    faults += [f'no {work} was ever saved' for work in KINDS_OF_WORK if not saved[work]]
    print(f'{len(faults)} faults', *faults[:20], sep='\n')
    return not faults


if __name__ == '__main__':
    sys.exit(0 if report(Path(sys.argv[1])) else 1)
