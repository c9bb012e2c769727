"""The figures of the bus faults: the time a key takes from its press to the window's
pixels under each fault (a client that sends 50,000 calls and reads no reply, 20 calls on
60 KB paths, a stopped registry, 200,000 calls on the session bus that queued while the
program was stopped), the program's memory before, during and after the floods,
and its CPU once the flood is over; the cases of tests/a11y/faults_test.py, whose lines
these are. Usage: tests/a11y/session.sh /usr/bin/python3 bench/a11y_faults_bench.py PROGRAM"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "a11y"))
import faults_test  # noqa: E402

if __name__ == "__main__":
    faults_test.PROGRAM = sys.argv[1]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(faults_test.BusFaults)
    sys.exit(not unittest.TextTestRunner(verbosity=0).run(suite).wasSuccessful())
