# SPDX-License-Identifier: GPL-3.0-or-later
# Every fuzz target (fuzz_<name>.cpp, seeds in seeds/<name>) and what it links. The libFuzzer
# build (fuzz/) and the corpus replay of the tests (tests/fuzz/) each define fuzz_target() and
# take the list from here.
fuzz_target(d50 kelvane_qx50)
fuzz_target(cf_qx50 kelvane_qx50)
fuzz_target(qx6 kelvane_qx6x)
fuzz_target(cf_cqx6x kelvane_qx6x)
fuzz_target(replies qx50com_parsers)
fuzz_target(qx6x_replies kelvane_qx6x)
fuzz_target(qx6x_bursts kelvane_qx6x)
