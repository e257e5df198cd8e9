"""soak.py WORKER KILLS: eight workers save into one folder and are killed at random; then check.py judges it.

A folder that fails the check is kept, with the workers' logs in it.
"""

import itertools
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import check

DESKS = 8
TICKETS_PER_LIFE = 1_000_000
LONGEST_PAUSE = 0.08


class Office:
    def __init__(self, worker, folder):
        self.worker = worker
        self.folder = folder
        self.lives = itertools.count(1)
        self.workers = {}
        self.logs = {}

    def start(self, desk):
        life = next(self.lives)
        self.logs[desk] = self.folder / f'{life}.log'
        with open(self.logs[desk], 'wb') as log:
            self.workers[desk] = subprocess.Popen(
                [self.worker, 'work', self.folder, str(desk), str(life * TICKETS_PER_LIFE)], stdout=log)

    def kill(self, desk):
        worker = self.workers.pop(desk)
        worker.kill()
        if worker.wait() != -signal.SIGKILL:
            sys.exit(f'A worker ended by itself, with status {worker.returncode}; see {self.folder}')

    def is_at_work(self, desk):
        worker = self.workers[desk]
        if worker.poll() is not None:
            return True
        state = Path(f'/proc/{worker.pid}/stat').read_text().rpartition(') ')[2][0]
        return state != 'S' and self.logs[desk].stat().st_size > 0

    def victim(self):
        """Most workers are starting, or waiting for the locks. Three kills in four go to one that is not."""
        at_work = [desk for desk in self.workers if self.is_at_work(desk)]
        return random.choice(at_work if at_work and random.random() < 0.75 else list(self.workers))

    def wait_for_work(self):
        """However slow the machine, something is attempted between one kill and the next."""
        def logged():
            return sum(log.stat().st_size for log in self.logs.values())

        before = logged()
        while all(worker.poll() is None for worker in self.workers.values()) and logged() == before:
            time.sleep(0.002)

    def run(self, kills):
        try:
            for desk in range(DESKS):
                self.start(desk)
            for left in range(kills, 0, -1):
                self.wait_for_work()
                time.sleep(random.uniform(0, LONGEST_PAUSE))
                desk = self.victim()
                self.kill(desk)
                if left > DESKS:
                    self.start(desk)
        finally:
            for worker in self.workers.values():
                worker.kill()
                worker.wait()


def main(worker, kills):
    folder = Path(tempfile.mkdtemp(prefix='soak-'))
    subprocess.run([worker, 'prepare', folder], check=True)
    Office(worker, folder).run(int(kills))
    subprocess.run([worker, 'open', folder], check=True)

    print(f'{kills} kills')
    if not check.report(folder):
        sys.exit(f'The folder is kept: {folder}')
    shutil.rmtree(folder)


if __name__ == '__main__':
    main(*sys.argv[1:])
